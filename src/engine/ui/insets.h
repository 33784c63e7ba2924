#pragma once

#include "engine/core/math.h"

namespace engine {

struct Source;

/// Room kept free inside the four edges of a rectangle. Content writes one number, `[sides, ends]` or
/// `[left, right, top, bottom]`.
struct Insets {
  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Rect Shrink(Rect rect) const { return Rect::Between(rect.Min() + Low(), rect.Max() - High()); }

  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

void ReadValue(const Source& source, Insets& insets);

/// A named place in a rectangle: `center`, `top`, `bottom-left` and so on, from (0, 0) at the bottom left to (1, 1).
struct Alignment {
  Vec2 point{0.5F, 0.5F};
};

void ReadValue(const Source& source, Alignment& alignment);

}  // namespace engine
