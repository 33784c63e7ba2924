#pragma once

#include "engine/animation/animator.h"
#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// One step in the upgrade menu's list. Its look is all its template's; its animator must run on real time.
class UpgradePanel final : public engine::Component {
 public:
  /// A later step, the next one to buy, and a bought one.
  enum class State { Disable, Begin, Enable };

  void Describe(engine::Fields& fields) override;

  /// Shows the state at once, or lets the animator get there. At once, a number that is no state throws.
  void SetState(State state, bool isFastAnimation);

 private:
  static constexpr auto AnmIDState = engine::Animator::Id("State");

  Handle<engine::Animator> animator;
  Handle<engine::Image> imgIcon;
  Handle<engine::Label> tmpName;
};

}  // namespace game
