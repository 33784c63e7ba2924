#include "engine/camera/viewpoint.h"

#include <algorithm>

namespace engine {
namespace {

/// A point at the eye, or behind it, has no place on the screen; it counts as this far in front.
constexpr float kLeastDepth = 0.05F;

Vec2 AtLeastOnePixel(Vec2 screen) { return glm::max(screen, Vec2(1)); }

}  // namespace

Vec2 Viewpoint::ViewSize(float depth) const {
  const Vec2 pixels = AtLeastOnePixel(screen);
  const Vec2 unitsPerPixel = kStandardView / pixels;
  return pixels * (std::max(unitsPerPixel.x, unitsPerPixel.y) * std::max(depth, kLeastDepth) / kStandardHeight);
}

Rect Viewpoint::VisibleArea(float y) const { return Rect::Around(Flat(eye), ViewSize(eye.y - y) / 2.0F); }

Vec3 Viewpoint::ScreenToWorld(Vec2 pixel, float depth) const {
  const Vec2 offset = (pixel / AtLeastOnePixel(screen) - 0.5F) * ViewSize(depth);
  return eye + Vec3(offset.x, -depth, offset.y);
}

Vec2 Viewpoint::WorldToScreen(Vec3 point) const {
  return (Flat(point - eye) / ViewSize(eye.y - point.y) + 0.5F) * screen;
}

}  // namespace engine
