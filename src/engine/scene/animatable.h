#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// A component with properties that an animation clip can drive, such as a colour or a fill.
class Animatable {
 public:
  /// Writes one property: a number is x, a colour is x to w. Valid while its component lives.
  using Setter = std::function<void(Vec4)>;

  virtual ~Animatable() = default;

  /// The setter of the named property, or an empty one when there is no such property.
  virtual Setter PropertySetter(std::string_view property) = 0;
};

}  // namespace engine
