/*
 * Enters the component classes of the enemies in the engine's registry, each under a text name.
 */
#include "game/enemies/components.h"

#include "engine/content/registry.h"
#include "game/enemies/complete_manager.h"
#include "game/enemies/emergency_manager.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/food_emitter.h"
#include "game/enemies/insect_lane.h"
#include "game/enemies/level_viewer.h"
#include "game/enemies/wanted_board.h"
#include "game/enemies/wanted_manager.h"
#include "game/enemies/wave_framing.h"
#include "game/enemies/wave_manager.h"

namespace game {

// The name is a string apart from the class, so renaming a class in code leaves its registered
// name as it was. A new component of this group needs its include above and its own line here.
void RegisterEnemies(engine::Registry& registry) {
  registry.Add<CompleteManager>("CompleteManager");
  registry.Add<EmergencyManager>("EmergencyManager");
  registry.Add<Enemy>("Enemy");
  registry.Add<EnemyManager>("EnemyManager");
  registry.Add<FoodEmitter>("FoodEmitter");
  registry.Add<InsectLane>("InsectLane");
  registry.Add<LevelViewer>("LevelViewer");
  registry.Add<WantedBoard>("WantedBoard");
  registry.Add<WantedManager>("WantedManager");
  registry.Add<WaveFraming>("WaveFraming");
  registry.Add<WaveManager>("WaveManager");
}

}  // namespace game
