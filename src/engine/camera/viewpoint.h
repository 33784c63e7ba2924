#pragma once

#include "engine/core/math.h"

namespace engine {

/// The camera's geometry: an eye that looks down the y axis onto the plane y = 0, with +x to the right of the screen
/// and +z up. The perspective is narrow, so the eye's height zooms while the picture stays nearly flat.
///
/// From `kStandardHeight` the view holds `kStandardView` on a screen of any shape: a tall screen shows more above and
/// below it, a wide one more to its sides. Pixels and viewport points have their origin at the bottom left.
struct Viewpoint {
  static constexpr float kStandardHeight = 40;
  static constexpr float kLift = 0.45F;
  static inline const Vec2 kStandardView{7.5F, 7.5F * 16 / 9};
  static inline const Vec3 kLookDirection{0, -1, 0};

  /// The point of the plane y = 0 at which something in the world is drawn. What is above the plane is shifted up the
  /// screen, so that a stack can be read; what is below it is not, so that it stands exactly on the ground line.
  /// Whatever must line up with a model on the screen is placed at `WorldToScreen(DrawnAt(point))`.
  static Vec3 DrawnAt(Vec3 point) { return {point.x, 0, point.z + kLift * glm::max(point.y, 0.0F)}; }

  /// The width and height of the view at `depth` in front of the eye.
  Vec2 ViewSize(float depth) const;

  /// What the screen shows of the plane at height `y`, in x and z.
  Rect VisibleArea(float y = 0) const;

  Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
  Vec2 WorldToScreen(Vec3 point) const;

  Vec3 eye{0, kStandardHeight, 0};
  Vec2 screen{1};  ///< Its size in pixels.
};

}  // namespace engine
