/*
 * Turns a progress into an eased one, by a named ease or by keys from content. ReadValue fills one
 * or the other, and Evaluate uses the keys as soon as there are some.
 */
#include "game/widgets/animation_curve.h"

namespace game {

float AnimationCurve::Evaluate(float progress) const {
  return points.keys.empty() ? engine::Eased(ease, progress) : points.Sample(progress).x;
}

void ReadValue(const engine::Source& source, AnimationCurve& curve) {
  if (!source.node.IsList()) {
    ReadValue(source, curve.ease);
    return;
  }
  std::vector<float> values;
  ReadValue(source, values);
  if (values.size() < 2) source.node.Fail("a curve needs at least two values");
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Three values land at 0, 0.5 and 1. The check for two values keeps the divisor above 0.
    const float time = static_cast<float>(i) / static_cast<float>(values.size() - 1);
    curve.points.keys.push_back({.time = time, .value = engine::Vec4(values[i])});
  }
}

}  // namespace game
