/*
 * Chooses where a gift appears. Init gathers the unlock areas and makes a placement record for
 * each gift it finds; Emit scans the areas for the nearest eligible dig point, records it and
 * moves the gift there. A record still names its area after the gift is taken, which keeps other
 * gifts away from that spot until its own gift is placed elsewhere.
 */
#include "game/rewards/reward_item_manager.h"

#include <algorithm>
#include <limits>

#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/colony/work/work_space.h"
#include "game/rewards/reward_item.h"
#include "game/unlocks/unlock_area.h"

namespace game::Main::Scripts::RewardItem {
namespace {

/// A gift appears farther than this from the player ant and from the other gifts.
constexpr float kClearance = 2;

Vec3 DigPoint(const UnlockArea& area) { return area.UnlockPoint()->Position(); }

}  // namespace

void RewardItemManager::Init() {
  if (isInitialized) return;
  isInitialized = true;
  _unlockAreas = Scenes().FindAll<UnlockArea>();
  for (const auto& item : Scenes().FindAll<RewardItem>()) PlacementOf(*item);
}

void RewardItemManager::Emit(RewardItem& emitItem) {
  Placement& placement = PlacementOf(emitItem);
  if (emitItem.IsGranting()) return;

  const Vec3 player = Player::Main()->Ant().Position();
  UnlockArea* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const auto& area : _unlockAreas) {
    if (!area->IsCompletedMode() || IsNearAnotherItem(DigPoint(*area), emitItem)) continue;
    const float distance = glm::distance(DigPoint(*area), player);
    // With points 1.5, 3 and 5 away from the player, 1.5 is too close and 3 wins over 5. On a tie
    // the earlier area stays.
    if (distance <= kClearance || distance >= nearestDistance) continue;
    nearest = area;
    nearestDistance = distance;
  }
  if (nearest == nullptr) return;

  placement.area = nearest;
  // The collider is off during the move and comes back on at the new position.
  emitItem.Hide();
  emitItem.Object().SetPosition(DigPoint(*nearest));
  emitItem.SetModelActive(true);
}

RewardItemManager::Placement& RewardItemManager::PlacementOf(RewardItem& item) {
  for (Placement& placement : RewardItems) {
    if (placement.item == &item) return placement;
  }
  // Adding may reallocate the vector, so a reference from an earlier call must not be used after
  // this.
  return RewardItems.emplace_back(Placement{&item, nullptr});
}

bool RewardItemManager::IsNearAnotherItem(Vec3 point, const RewardItem& item) const {
  return std::any_of(RewardItems.begin(), RewardItems.end(), [&](const Placement& other) {
    // A gift's own last place doesn't count against it, so it may return to the same point.
    return other.item != &item && other.area && glm::distance(DigPoint(*other.area), point) <= kClearance;
  });
}

}  // namespace game::Main::Scripts::RewardItem
