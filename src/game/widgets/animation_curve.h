#pragma once

#include "engine/animation/motion_curve.h"
#include "game/foundation/prelude.h"

namespace game {

/// Eases a progress from 0 to 1. Content writes the name of an `Ease`, or a list of evenly spaced values that the
/// curve passes through smoothly.
class AnimationCurve {
 public:
  float Evaluate(float progress) const;

 private:
  friend void ReadValue(const engine::Source& source, AnimationCurve& curve);

  Ease ease = Ease::Linear;
  engine::MotionCurve points;
};

}  // namespace game
