#pragma once

#include "game/foundation/prelude.h"
#include "game/rewards/rewards_fwd.h"
#include "game/telemetry/reward_type.h"

namespace game {
class RewardButton;
}

namespace game::Main::Scripts::RewardItem {

/// Offers a gift's reward for a rewarded advert. It is authored active, so that it binds its button as the scene
/// wakes, and is open while its object is active. It has no close button: the player walks on.
class RewardDialog : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Close() { Object().SetActive(false); }
  /// Closes the dialog at the first joystick move after the current touch has ended.
  void SetMoveToClose();

  /// The gift that opened the dialog last.
  RewardItem* BeginItem() const { return beginItem; }

 protected:
  /// Binds the button to `getReward`, and closes.
  void Bind(RewardType rewardType, Action getReward);
  /// False, and nothing changes, when the dialog is open already.
  bool Open(RewardItem* item);
  /// Closes, and has the gift grant `value` if it still exists.
  void Grant(float value);

 private:
  Handle<RewardButton> rewardButton;
  Handle<RewardItem> beginItem;
};

}  // namespace game::Main::Scripts::RewardItem
