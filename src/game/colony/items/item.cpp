/*
 * Gives pooled items their look and their motion. The observable level drives the look through the
 * subscription made in `Wake`. Jumps and moves are tweens in the target's local space that end at
 * its origin, while a throw runs in world space and ends in the pool. `TakeFromPool` does not
 * reset level or scale; `Init` does.
 */
#include "game/colony/items/item.h"

#include <cmath>

#include "game/design/level_designer.h"
#include "game/foundation/pool_manager.h"

namespace game {

Item& Item::TakeFromPool(ItemType type) {
  Item& item = *PoolManager::InstantiateObject(LevelDesigner::Instance().GetItemPrefab(type), true);
  item.Object().SetActive(true);
  return item;
}

void Item::ReturnToPool() { PoolManager::RePool(*this); }

void Item::Describe(engine::Fields& fields) {
  fields.Required("type", type);
  fields.Optional("levelEquipments", levelEquipments);
}

void Item::Wake() {
  myLevel.Subscribe(this, [this](int value) { UpdateAvatar(value); });
}

void Item::Init() {
  myLevel.SetValue(0);
  Object().SetLocalScale(Vec3(1));
  Object().SetActive(true);
}

void Item::SetLevel(int lv) {
  if (!levelEquipments.IsTop(myLevel.Value())) myLevel.SetValue(lv);
}

void Item::Jump(SceneObject& target, float jumpPower, int jumpCount, Action onComplete) {
  // An earlier jump is finished before the parent changes; otherwise it would go on writing
  // positions meant for the old parent.
  _doJump.Complete();
  Object().SetParent(&target);
  Object().SetLocalScale(Vec3(1));
  const auto hop = [this, start = Object().LocalPosition(), jumpPower, jumpCount](float t) {
    const float phase = engine::Repeat(t * static_cast<float>(jumpCount), 1);
    // Each hop is a parabola with its top at `jumpPower`: for a power of 3, phase 0.5 gives 4 * 3
    // * 0.5 * 0.5 = 3, and both ends give 0.
    const float height = 4 * jumpPower * phase * (1 - phase);
    Object().SetLocalPosition(start * (1 - t) + engine::kUp * height);
  };
  _doJump = Animate(this, {.seconds = JumpAnimateDuration, .ease = Ease::Linear}, hop, std::move(onComplete));
}

void Item::Move(SceneObject& target, float /*duration*/) {
  _doMove.Complete();
  Object().SetParent(&target);
  _doMove = Animate(this, {.seconds = JumpAnimateDuration},
                    [this, start = Object().LocalPosition()](float t) { Object().SetLocalPosition(start * (1 - t)); });
}

Tween Item::Throw(engine::Owner thrower, Vec3 end) {
  Object().SetParent(nullptr);
  const auto fly = [item = Handle<Item>(this), start = Position(), end](float t) {
    // The sine bulges the straight path by one unit halfway and by nothing at the ends.
    item->Object().SetPosition(glm::mix(start, end, t) + engine::kForward * std::sin(engine::kPi * t));
  };
  return Animate(thrower, {.seconds = JumpAnimateDuration}, fly, [item = Handle<Item>(this)] { item->ReturnToPool(); });
}

void Item::KillAnimations() {
  _doJump.Complete();
  _doMove.Complete();
}

}  // namespace game
