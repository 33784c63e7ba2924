#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// One speck of an effect as it is to be drawn: a flat shape that faces the viewer.
struct Particle {
  enum class Shape {
    Disc,   ///< A solid dot.
    Glow,   ///< A dot that fades toward its edge.
    Ring,   ///< A thin circle.
    Star,   ///< A twinkle of four points.
    Streak  ///< A thin sliver, as long as `size` along its angle.
  };
  friend constexpr std::string_view NamesOf(Shape) { return "disc glow ring star streak"; }

  Vec3 position{0};  ///< In the world.
  float size = 0;    ///< Its diameter.
  float angle = 0;   ///< Degrees from the screen's right toward its top.
  Color color;
  Shape shape = Shape::Disc;
};

}  // namespace engine
