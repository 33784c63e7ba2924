/*
 * Registers the reward components and the ticket manager with the content registry, each under its
 * class name without the namespace. The RewardDialog base has no entry of its own, only the two
 * dialogs derived from it.
 */
#include "game/rewards/components.h"

#include "engine/content/registry.h"
#include "game/rewards/reward_button.h"
#include "game/rewards/reward_dialog_money.h"
#include "game/rewards/reward_dialog_speed_up.h"
#include "game/rewards/reward_item.h"
#include "game/rewards/reward_item_emitter.h"
#include "game/rewards/reward_item_manager.h"
#include "game/rewards/ticket_manager.h"

namespace game {

void RegisterRewards(engine::Registry& registry) {
  registry.Add<RewardButton>("RewardButton");
  // Rewards is the alias that rewards_fwd.h gives to the nested namespace.
  registry.Add<Rewards::RewardDialogMoney>("RewardDialogMoney");
  registry.Add<Rewards::RewardDialogSpeedUp>("RewardDialogSpeedUp");
  registry.Add<Rewards::RewardItem>("RewardItem");
  registry.Add<Rewards::RewardItemEmitter>("RewardItemEmitter");
  registry.Add<Rewards::RewardItemManager>("RewardItemManager");
  registry.Add<TicketManager>("TicketManager");
}

}  // namespace game
