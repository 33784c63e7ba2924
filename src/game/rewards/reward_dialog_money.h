#pragma once

#include "game/rewards/reward_dialog.h"

namespace engine {
class Label;
}

namespace game::Main::Scripts::RewardItem {

/// Offers as many gems as the dearest next upgrade of any ant kind costs.
class RewardDialogMoney final : public RewardDialog, public engine::SceneSingleton<RewardDialogMoney> {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;

  /// Ignored while the dialog is open.
  void Show(RewardItem* item);
  void GetReward() { Grant(static_cast<float>(getGem)); }

  /// The amount on offer.
  int GetGem() const { return getGem; }

 private:
  Handle<engine::Label> tmpMoneyCount;
  int getGem = 0;
};

}  // namespace game::Main::Scripts::RewardItem
