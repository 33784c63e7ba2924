/*
 * Carries a gift from the player's touch to its reward. Entering the trigger opens the dialog that
 * matches myType, and leaving closes it. The dialog later calls GetAsync, which runs Grant as a
 * task guarded by isGranting. Grant awaits the gem or the speed-up task, and both hide the gift
 * and reset its emitter's timer, so SetMyEmitter must have been called before.
 */
#include "game/rewards/reward_item.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/effect_manager.h"
#include "game/rewards/reward_dialog_money.h"
#include "game/rewards/reward_dialog_speed_up.h"
#include "game/rewards/reward_item_emitter.h"
#include "game/upgrades/buff_icon_manager.h"

namespace game::Main::Scripts::RewardItem {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr int kMostEffects = 20;
constexpr float kEffectInterval = 0.05F;
constexpr float kEffectScatter = 0.5F;
constexpr float kSpeedUpRate = 1.5F;

// Clamps as double because float can't hold the largest int, 2147483647, and would round it up to
// a value that overflows the cast. A negative value becomes 0, and 12.9 becomes 12.
int WholeGems(float value) { return static_cast<int>(std::clamp<double>(value, 0, std::numeric_limits<int>::max())); }

void PlayPickupEffect() {
  const float x = engine::Rng().Range(-kEffectScatter, kEffectScatter);
  const float z = engine::Rng().Range(-kEffectScatter, kEffectScatter);
  EffectManager::Main()->PlayFacingCamera(EffectManager::kPickup, Player::Main()->Ant().Position() + Vec3(x, 0, z));
}

}  // namespace

void RewardItem::Describe(engine::Fields& fields) {
  fields.Required("myType", myType);
  fields.Optional("modelObjects", modelObjects);
  fields.Sibling("collider", collider);
}

void RewardItem::TriggerEnter(SceneObject& other) {
  if (!other.HasTag(kPlayerTag)) return;
  if (myType == RewardType::Gem) {
    RewardDialogMoney::Main()->Show(this);
  } else {
    RewardDialogSpeedUp::Main()->Show(this);
  }
}

void RewardItem::TriggerExit(SceneObject& other) {
  if (!other.HasTag(kPlayerTag)) return;
  if (myType == RewardType::Gem) {
    RewardDialogMoney::Main()->Close();
  } else {
    RewardDialogSpeedUp::Main()->Close();
  }
}

void RewardItem::SetMyEmitter(RewardItemEmitter* emitter) { myEmitter = emitter; }

bool RewardItem::IsActive() const { return collider->IsEnabled(); }

void RewardItem::SetModelActive(bool flag) {
  for (const auto& model : modelObjects) model->SetActive(flag);
  collider->SetEnabled(flag);
}

void RewardItem::GetAsync(float value) {
  if (!isGranting) StartTask(_ct, Grant(value));
}

Task RewardItem::Grant(float value) {
  isGranting = true;
  // Clears the flag however the task ends, cancellation included. The item may be gone by then,
  // hence the handle.
  const engine::Finally done([self = Handle(this)] {
    if (self) self->isGranting = false;
  });
  // IsActive is false from here on, though the model of a gem gift stays visible until its effects
  // have played.
  collider->SetEnabled(false);
  if (myType == RewardType::Gem) {
    co_await GrantGems(value);
  } else {
    co_await GrantSpeedUp(value);
  }
}

Task RewardItem::GrantGems(float count) {
  const int gems = WholeGems(count);
  // The whole sum is credited before the first delay, so a task cancelled later loses effects but
  // no gems.
  DataManager::Main()->gemCount->ValueMove(gems);
  myEmitter->ResetTimer(0);
  // 3 gems play 3 effects, while 500 play 20, which takes about one second.
  for (int i = 0; i < std::min(gems, kMostEffects); ++i) {
    PlayPickupEffect();
    co_await Delay(kEffectInterval, Clock::Game);
  }
  Hide();
}

Task RewardItem::GrantSpeedUp(float seconds) {
  Hide();
  // With 30 seconds and an interval of 60, the timer has to climb from -30 past 60, so the next
  // placement comes after about 90 seconds.
  myEmitter->ResetTimer(seconds);
  BuffIconManager::Main()->SetSpeedUpBuffIcon(true);
  Player::Main()->SetSpeedRate(kSpeedUpRate);

  const Tween countdown = Animate(this, {.seconds = seconds, .ease = Ease::Linear}, [seconds](float progress) {
    // For 30 seconds, a progress of 0.25 shows 22.5 left.
    BuffIconManager::Main()->SetSpeedUpBuffTime(seconds * (1 - progress));
  });
  // The reference stays valid across the wait because countdown lives in the coroutine's frame.
  co_await Until([&countdown] { return !countdown.IsPlaying(); });

  Player::Main()->SetSpeedRate(1);
  BuffIconManager::Main()->SetSpeedUpBuffIcon(false);
}

}  // namespace game::Main::Scripts::RewardItem
