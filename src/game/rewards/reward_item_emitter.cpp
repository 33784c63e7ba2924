/*
 * Adds up step time until it passes the interval, then hands the gift to the manager. Wake hides
 * the gift and gives it the link back that granting needs.
 */
#include "game/rewards/reward_item_emitter.h"

#include "game/rewards/reward_item.h"
#include "game/rewards/reward_item_manager.h"

namespace game::Main::Scripts::RewardItem {

void RewardItemEmitter::Describe(engine::Fields& fields) {
  fields.Required("item", item);
  fields.Required("interval", interval);
  if (interval <= 0) fields.Fail("'interval' must be more than 0");
}

void RewardItemEmitter::Wake() {
  item->SetMyEmitter(this);
  item->Hide();
}

void RewardItemEmitter::Update() {
  timer += Time().Step();
  if (timer <= interval) return;
  RewardItemManager::Main()->Emit(*item);
  // Restarts even when nothing was placed, so the next try is a full interval away.
  timer = 0;
}

}  // namespace game::Main::Scripts::RewardItem
