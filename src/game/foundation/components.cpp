/*
 * Ties the foundation's component classes to the names under which the registry knows them, in one
 * call that takes the registry to fill.
 */
#include "game/foundation/components.h"

#include "engine/content/registry.h"
#include "game/foundation/bill_board.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/effect_manager.h"
#include "game/foundation/focus_camera.h"
#include "game/foundation/initial_fade.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/level_value.h"
#include "game/foundation/save_warning.h"
#include "game/foundation/sound_manager.h"

namespace game {

// A new component class needs its own line here. The string is separate from the class name, so
// renaming a class leaves its registered name as it was.
void RegisterFoundation(engine::Registry& registry) {
  registry.Add<BillBoard>("BillBoard");
  registry.Add<DataManager>("DataManager");
  registry.Add<EffectManager>("EffectManager");
  registry.Add<FocusCamera>("FocusCamera");
  registry.Add<InitialFade>("InitialFade");
  registry.Add<InputManager>("InputManager");
  registry.Add<LevelValue>("LevelValue");
  registry.Add<SaveWarning>("SaveWarning");
  registry.Add<SoundManager>("SoundManager");
}

}  // namespace game
