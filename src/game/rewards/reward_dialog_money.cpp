/*
 * Prices the offer as the dialog opens, at the highest next upgrade cost over the worker types.
 * The number stays in getGem, so an upgrade bought while the dialog is open doesn't change what is
 * granted.
 */
#include "game/rewards/reward_dialog_money.h"

#include <algorithm>
#include <string>

#include "engine/ui/label.h"
#include "game/design/level_designer.h"

namespace game::Main::Scripts::RewardItem {
namespace {

constexpr int kThousand = 1000;

int DearestNextUpgrade() {
  int dearest = 0;
  for (const WorkerType type : kWorkerTypes) {
    const UpgradeInfo& line = LevelDesigner::Instance().GetUpgradeInfo(type);
    dearest = std::max(dearest, line.GetNeedExp(line.BeginUpgradeLevel()));
  }
  return dearest;
}

std::string AmountText(int gems) {
  // Integer division drops the remainder: 999 shows as 999 and 1999 as 1K, while getGem keeps the
  // full amount.
  return gems < kThousand ? std::to_string(gems) : std::to_string(gems / kThousand) + "K";
}

}  // namespace

void RewardDialogMoney::Describe(engine::Fields& fields) {
  RewardDialog::Describe(fields);
  fields.Required("tmpMoneyCount", tmpMoneyCount);
}

void RewardDialogMoney::Wake() {
  Bind(RewardType::RewardGemGet, [this] { GetReward(); });
}

void RewardDialogMoney::Show(RewardItem* item) {
  if (!Open(item)) return;
  getGem = DearestNextUpgrade();
  tmpMoneyCount->SetText(AmountText(getGem));
  SetMoveToClose();
}

}  // namespace game::Main::Scripts::RewardItem
