/*
 * Evaluates a curve from its arguments alone, by interpolating the keyframes and adding a sine
 * wave to the result.
 */
#include "engine/animation/motion_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/async/ease.h"

namespace engine {
namespace {

using Approach = MotionCurve::Approach;
using Key = MotionCurve::Key;

float Share(Approach approach, float t) {
  switch (approach) {
    case Approach::Smooth:
      return glm::smoothstep(0.0F, 1.0F, t);
    case Approach::In:
      return Eased(Ease::InQuad, t);
    case Approach::Out:
      return Eased(Ease::OutQuad, t);
    case Approach::Step:
      return 0;
    case Approach::Linear:
      break;
  }
  return t;
}

Vec4 SampleKeys(const std::vector<Key>& keys, float time) {
  if (keys.empty()) return Vec4(0);
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // The approach is that of the key ahead. Between 0 at time 0 and 10 at time 0.5, linear, time
  // 0.2 gives a share of 0.4 and the value 4.
  return glm::mix(last.value, next->value, Share(next->approach, InverseLerp(last.time, next->time, time)));
}

}  // namespace

Vec4 MotionCurve::Sample(float progress) const {
  // Without a phase the progress is not wrapped, so a state held at 1 reads its last key and not
  // its first.
  const Vec4 keyed = SampleKeys(keys, phase == 0 ? progress : Repeat(progress + phase, 1));
  if (amplitude == Vec4(0)) return keyed;
  const float swing = std::sin(2 * kPi * (progress * cycles + phase));
  return keyed + amplitude * (hops ? std::max(swing, 0.0F) : swing);
}

}  // namespace engine
