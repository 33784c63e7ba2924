#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// Tries out a row of animators, one at a time. Nothing calls it: bind a control to `StockTest.AnimatorTrigger`.
class StockTest final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;

  /// Fires `getTrigger` on the next element or, past the last, `releaseTrigger` on all, and begins again.
  void AnimatorTrigger();

 private:
  std::vector<engine::Handle<engine::Animator>> Elements;
  std::size_t index = 0;
  std::string getTrigger = "Get";
  std::string releaseTrigger = "Reset";
};

}  // namespace game
