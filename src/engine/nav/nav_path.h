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

}  // namespace engine
