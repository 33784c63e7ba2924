#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;

/// A map from one plane to another: where the two axes and the origin go.
struct Affine {
  /// From the object's plane to its parent's. What its placement does along z is dropped.
  static Affine OfLocalPlacement(const SceneObject& object);
  static Affine Scaling(float scale, Vec2 origin) { return {{scale, 0}, {0, scale}, origin}; }

  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }

  /// Whether it squashes the plane to a line or a point, which cannot be undone.
  bool IsFlat() const;
  /// The point that is mapped to `point`; zero when the map is flat.
  Vec2 Undo(Vec2 point) const;
  /// The upright rectangle around the image of `rect`.
  Rect Bounds(Rect rect) const;

  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};
};

}  // namespace engine
