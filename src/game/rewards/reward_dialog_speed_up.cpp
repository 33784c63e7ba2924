/*
 * Opens the shared dialog for a speed-up, whose length in seconds is read when the reward is
 * granted, not when the dialog opens.
 */
#include "game/rewards/reward_dialog_speed_up.h"

#include "game/design/level_designer.h"

namespace game::Main::Scripts::RewardItem {

void RewardDialogSpeedUp::Wake() {
  Bind(RewardType::RewardTimeScale, [this] { GetReward(); });
}

void RewardDialogSpeedUp::Show(RewardItem* item) {
  if (Open(item)) SetMoveToClose();
}

void RewardDialogSpeedUp::GetReward() { Grant(LevelDesigner::Instance().GetSpeedUpBuffTime()); }

}  // namespace game::Main::Scripts::RewardItem
