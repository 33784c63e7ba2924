/*
 * Gathers the registration of the services and the game areas into one call, which LoadContent
 * makes after the engine's own registration and before the content check. A component belongs in
 * its area's function; a line is needed here only for a new area or for something outside them
 * all.
 */
#include "game/app/components.h"

#include "engine/content/registry.h"
#include "game/ads/components.h"
#include "game/colony/components.h"
#include "game/consent/components.h"
#include "game/debug/components.h"
#include "game/design/level_designer.h"
#include "game/enemies/components.h"
#include "game/foundation/components.h"
#include "game/rewards/components.h"
#include "game/scenes/components.h"
#include "game/tutorial/components.h"
#include "game/unlocks/components.h"
#include "game/upgrades/components.h"
#include "game/widgets/components.h"
#include "services/local/components.h"

namespace game {

void RegisterComponents(engine::Registry& registry) {
  services::RegisterComponents(registry);
  RegisterFoundation(registry);
  RegisterConsent(registry);
  RegisterAds(registry);
  RegisterColony(registry);
  RegisterRewards(registry);
  RegisterWidgets(registry);
  RegisterUpgrades(registry);
  RegisterUnlocks(registry);
  RegisterEnemies(registry);
  RegisterScenes(registry);
  RegisterDebug(registry);
  RegisterTutorial(registry);
  registry.AddNamedContent([] { LevelDesigner::Instance(); });
}

}  // namespace game
