/*
 * Picks a gem area for the diggers afresh on each request. Areas that are shown and open to the AI
 * go to MostSand, which applies the remaining tests and keeps the leader.
 */
#include "game/unlocks/gem_unlock_manager.h"

#include "game/unlocks/gem_rock_pack.h"
#include "game/unlocks/unlock_area.h"

namespace game::Gem {

void GemUnlockManager::Describe(engine::Fields& fields) { fields.Optional("unlockLinkCode", unlockLinkCode); }

WorkSpace* GemUnlockManager::GetActiveUnlockArea() const {
  MostSand choice;
  for (const auto& pack : gemRockPacks) {
    const UnlockArea& area = *pack->Area();
    if (!area.IsDontTouchAI() && area.Object().IsActiveInHierarchy()) choice.Consider(area);
  }
  return choice.Point();
}

void GemUnlockManager::AutoInit() {
  gemRockPacks = Object().GetAllBelow<GemRockPack>();
  for (const auto& pack : gemRockPacks) pack->AutoInit();
}

}  // namespace game::Gem
