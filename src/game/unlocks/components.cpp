/*
 * Binds the component types of this folder to the names under which the registry knows them. The
 * names are strings of their own, without namespaces: Gem::GemRock is plain "GemRock" and
 * Scripts::Ant::NavInit is plain "NavInit", so renaming a class in C++ leaves its registered name
 * as it was.
 */
#include "game/unlocks/components.h"

#include "engine/content/registry.h"
#include "game/unlocks/area_plan.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/gem_rock_manager.h"
#include "game/unlocks/gem_rock_pack.h"
#include "game/unlocks/gem_unlock_manager.h"
#include "game/unlocks/nav_init.h"
#include "game/unlocks/unlock_area.h"
#include "game/unlocks/unlocks_manager.h"
#include "game/unlocks/work_presenter_sand.h"

namespace game {

void RegisterUnlocks(engine::Registry& registry) {
  registry.Add<AreaPlan>("AreaPlan");
  registry.Add<Gem::GemRock>("GemRock");
  registry.Add<Gem::GemRockManager>("GemRockManager");
  registry.Add<Gem::GemRockPack>("GemRockPack");
  registry.Add<Gem::GemUnlockManager>("GemUnlockManager");
  registry.Add<Scripts::Ant::NavInit>("NavInit");
  registry.Add<UnlockArea>("UnlockArea");
  registry.Add<UnlocksManager>("UnlocksManager");
  registry.Add<WorkPresenterSand>("WorkPresenterSand");
}

}  // namespace game
