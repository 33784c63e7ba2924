/*
 * Makes plane maps from object placements, inverts them and bounds their images.
 */
#include "engine/ui/affine.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kSmallestArea = 1e-8F;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Affine Affine::OfLocalPlacement(const SceneObject& object) {
  const Quat rotation = object.LocalRotation();
  const Vec3 scale = object.LocalScale();
  return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y, Vec2(object.LocalPosition())};
}

bool Affine::IsFlat() const { return std::abs(Cross(x, y)) < kSmallestArea; }

Vec2 Affine::Undo(Vec2 point) const {
  // Cramer's rule, with the cross product that `IsFlat` tests as divisor. For x (2, 0), y (0, 4)
  // and origin (1, 1), the point (5, 9) gives (16, 16) / 8 = (2, 2).
  return IsFlat() ? Vec2(0) : Vec2(Cross(point - origin, y), Cross(x, point - origin)) / Cross(x, y);
}

Rect Affine::Bounds(Rect rect) const {
  const Vec2 middle = *this * rect.Center();
  // Absolute values make the half extents cover every corner, whichever way the axes point.
  const Vec2 reach = (glm::abs(x * rect.width) + glm::abs(y * rect.height)) / 2.0F;
  return Rect::Around(middle, reach);
}

}  // namespace engine
