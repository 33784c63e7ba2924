#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct NavPath {
  /// Both ends are among them.
  std::vector<Vec3> corners;
};

/// 0 for a path of fewer than two corners.
inline float PathLength(const NavPath& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
  return length;
}

/// False for a path that an obstacle stopped short of `target`.
inline bool Reaches(const NavPath& path, Vec3 target) {
  constexpr float kTolerance = 0.5F;
  return !path.corners.empty() && FlatDistance(path.corners.back(), target) <= kTolerance;
}

}  // namespace engine
