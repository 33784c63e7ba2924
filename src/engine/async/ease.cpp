/*
 * Maps a linear share from 0 to 1 onto an easing curve.
 */
#include "engine/async/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {

float Eased(Ease ease, float t) {
  // Pins both ends, since OutExpo's formula only reaches about 0.999 at 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  constexpr float kOvershoot = 1.7F;
  // Dips below 0 first: 0.5 gives -0.0875. OutBack mirrors this and rises above 1.
  const auto inBack = [](float x) { return x * x * ((kOvershoot + 1) * x - kOvershoot); };
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < left ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InBack:
      return inBack(t);
    case Ease::OutBack:
      return 1 - inBack(left);
  }
  return t;
}

}  // namespace engine
