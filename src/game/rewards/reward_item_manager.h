#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/rewards/rewards_fwd.h"

namespace game {
class UnlockArea;
}

namespace game::Main::Scripts::RewardItem {

/// Places gifts on the dig points of completed areas.
class RewardItemManager final : public engine::Component, public engine::SceneSingleton<RewardItemManager> {
 public:
  void Wake() override { Init(); }

  /// Collects the scene's areas and gifts, once.
  void Init();

  /// Shows the gift at the point nearest to the player ant that is clear of it and of the other gifts' last places.
  /// Without such a point, or while the gift is granting, it is left as it is.
  void Emit(RewardItem& emitItem);

 private:
  struct Placement {
    Handle<RewardItem> item;
    /// Where it was placed last, even when it has been taken since.
    Handle<UnlockArea> area;
  };

  Placement& PlacementOf(RewardItem& item);
  bool IsNearAnotherItem(Vec3 point, const RewardItem& item) const;

  std::vector<Placement> RewardItems;
  bool isInitialized = false;
  std::vector<Handle<UnlockArea>> _unlockAreas;
};

}  // namespace game::Main::Scripts::RewardItem
