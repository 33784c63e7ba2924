#pragma once

#include "engine/core/math.h"

// The world is drawn on a flat picture plane, whose x and y are the world's x and z.
namespace host {

namespace gl {
class Program;
}

/// The piece of the picture plane that is on the screen.
struct View {
  engine::Rect area;
  float pixel = 0;  ///< The size of one pixel.

  bool Sees(engine::Vec2 point, float radius) const {
    const engine::Vec2 beyond = glm::abs(point - area.Center()) - area.Size() / 2.0F;
    return beyond.x < radius && beyond.y < radius;
  }

  /// Uses a program that includes view.glsl, and tells it this view.
  void Use(const gl::Program& program) const;
};

}  // namespace host
