/*
 * Holds the steps that the gift dialogs share. Bind ties the advert button to the reward, Open
 * records the gift, and Grant closes the dialog and passes the value to that gift.
 */
#include "game/rewards/reward_dialog.h"

#include <utility>

#include "game/colony/ants/player.h"
#include "game/foundation/input_manager.h"
#include "game/rewards/reward_button.h"
#include "game/rewards/reward_item.h"

namespace game::Main::Scripts::RewardItem {
namespace {

constexpr int kAdUnitNumber = 0;

}  // namespace

void RewardDialog::Describe(engine::Fields& fields) { fields.Required("rewardButton", rewardButton); }

void RewardDialog::SetMoveToClose() {
  // The listeners are chained so that the drag which brought the player onto the gift doesn't
  // close the dialog.
  InputManager::Main()->OnTouchExitOneShot.Add(
      this, [this] { Player::Main()->OnMoveOneShot.Add(this, [this] { Close(); }); });
}

void RewardDialog::Bind(RewardType rewardType, Action getReward) {
  rewardButton->Init(kAdUnitNumber, nullptr, nullptr, std::move(getReward), nullptr, rewardType);
  Close();
}

bool RewardDialog::Open(RewardItem* item) {
  // A second gift can't replace the one on offer and receive its reward.
  if (Object().IsActiveSelf()) return false;
  beginItem = item;
  Object().SetActive(true);
  return true;
}

void RewardDialog::Grant(float value) {
  Close();
  if (beginItem) beginItem->GetAsync(value);
}

}  // namespace game::Main::Scripts::RewardItem
