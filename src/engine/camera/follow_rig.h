#pragma once

#include "engine/camera/viewpoint.h"
#include "engine/scene/component.h"

namespace engine {

/// Carries a virtual camera's object after a target. It starts on the target each time it is switched on, and then
/// always eases toward the place where the target shows at the screen position. The dead zone is only a hard limit.
/// Without a target it stays where it is.
class FollowRig final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  /// x and z shift the point that is framed; y is the eye's height above the target, and takes effect at once.
  Vec3 Offset() const { return offset; }
  void SetOffset(Vec3 value) { offset = value; }

  /// Where on the screen the target comes to rest, from 0 to 1 with the origin at the bottom left.
  Vec2 ScreenPosition() const { return screenPosition; }
  void SetScreenPosition(Vec2 value) { screenPosition = value; }

  /// The share of the screen's width and height, around the screen position, that the target never leaves.
  Vec2 DeadZone() const { return deadZone; }
  void SetDeadZone(Vec2 value) { deadZone = value; }

  /// One frame's move, for the camera step.
  void Follow();

 private:
  Handle<SceneObject> target;
  Vec3 offset{0, Viewpoint::kStandardHeight, 0};
  Vec2 screenPosition{0.5F};
  Vec2 deadZone{1};
  /// Seconds in which about two thirds of the way are made up.
  float lag = 0.25F;
  /// Kept apart from the object, which a moving parent would drag along.
  std::optional<Vec2> center;
};

}  // namespace engine
