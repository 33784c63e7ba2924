#pragma once

#include "engine/core/math.h"

namespace engine {

/// How far a part of a model is from its rest pose. The part is scaled and turned about its pivot, then moved.
struct PartPose {
  Vec3 position{0};
  Vec3 rotation{0};  ///< Euler angles.
  Vec3 scale{1};
  bool shown = true;

  bool operator==(const PartPose&) const = default;
};

}  // namespace engine
