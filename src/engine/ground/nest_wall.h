#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

/// The wall of the nest, as it is both drawn and walked. Where hollows meet, the corner between them is rounded off,
/// and the whole wall is roughened a little, in and out of each hollow's outline.
namespace nest_wall {

/// The size of the rounding where two hollows meet.
inline constexpr float kFillet = 0.2F;
/// How far the wall stands out from a hollow's outline at most, and how far within it.
inline constexpr float kMostOutward = 0.11F;
inline constexpr float kMostInward = 0.08F;

/// The distance to the wall of two hollows together, from the distances to each, rounded where they meet. The nearest
/// that it can be brought is by kFillet / 4.
inline float Join(float a, float b) {
  const float overlap = std::max(kFillet - std::abs(a - b), 0.0F);
  return std::min(a, b) - overlap * overlap / (4 * kFillet);
}

/// How far the wall stands out from a hollow's outline at `point`, negative where it stands within it.
float Roughness(Vec2 point);

/// How far `point` lies outside the wall, given its distance outside the joined outlines of the hollows.
inline float Gap(Vec2 point, float joined) { return joined - Roughness(point); }

}  // namespace nest_wall
}  // namespace engine
