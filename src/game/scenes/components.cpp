/*
 * Ties each component type of the game's scenes to the name under which the registry knows it, all
 * in one call.
 */
#include "game/scenes/components.h"

#include "engine/content/registry.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/gdpr.h"
#include "game/scenes/settings_dialog.h"
#include "game/scenes/startup.h"

namespace game {

void RegisterScenes(engine::Registry& registry) {
  registry.Add<GameScene>("GameScene");
  registry.Add<GDPR>("GDPR");
  registry.Add<SettingsDialog>("SettingsDialog");
  registry.Add<Startup>("Startup");
}

}  // namespace game
