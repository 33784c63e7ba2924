#pragma once

#include "engine/async/tween.h"
#include "engine/core/observable.h"
#include "engine/scene/component.h"
#include "game/colony/level_looks.h"
#include "game/design/item_type.h"

namespace game {

/// A grain of sand, a piece of food or an egg. Items come from the pool and go back to it.
class Item final : public engine::Component {
 public:
  using ItemType = game::ItemType;
  /// Seconds of every jump, move and throw.
  static constexpr float JumpAnimateDuration = 0.5F;
  /// How high an item jumps into a box or a station.
  static constexpr float kJumpPower = 3;

  /// An item of the design's template for `type`: shown, without a parent, and otherwise as the pool left it.
  static Item& TakeFromPool(ItemType type);
  void ReturnToPool();

  void Describe(engine::Fields& fields) override;
  void Wake() override;

  /// Level 0, scale 1, shown.
  void Init();
  /// An item that has reached its top look keeps it.
  void SetLevel(int lv);
  void UpdateAvatar(int value) { levelEquipments.Show(value); }

  /// Becomes a child of `target` and hops to its origin.
  void Jump(engine::SceneObject& target, float jumpPower, int jumpCount, engine::Action onComplete = {});
  /// Becomes a child of `target` and glides to its origin. Every move takes `JumpAnimateDuration`.
  void Move(engine::SceneObject& target, float duration);
  /// Leaves its parent, flies in an arc to `end` and goes back to the pool. The flight ends with `thrower`.
  engine::Tween Throw(engine::Owner thrower, engine::Vec3 end);
  /// Finishes a running jump and a running move at once.
  void KillAnimations();

  /// A jump is running.
  bool BeginAnimated() const { return static_cast<bool>(_doJump); }
  ItemType Type() const { return type; }
  engine::Observable<int>& MyLevel() { return myLevel; }

 private:
  ItemType type = ItemType::Sand;
  LevelLooks levelEquipments;
  engine::Tween _doJump;
  engine::Tween _doMove;
  engine::Observable<int> myLevel;
};

}  // namespace game
