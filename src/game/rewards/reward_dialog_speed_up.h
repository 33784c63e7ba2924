#pragma once

#include "game/rewards/reward_dialog.h"

namespace game::Main::Scripts::RewardItem {

/// Offers the timed speed-up.
class RewardDialogSpeedUp final : public RewardDialog, public engine::SceneSingleton<RewardDialogSpeedUp> {
 public:
  void Wake() override;

  /// Ignored while the dialog is open.
  void Show(RewardItem* item);
  void GetReward();
};

}  // namespace game::Main::Scripts::RewardItem
