#pragma once

#include "engine/camera/viewpoint.h"
#include "engine/scene/scene.h"

namespace engine {

class VirtualCamera;

/// The eye through which the world is drawn: `Camera::Main()`. Each frame it moves its object to the virtual camera
/// that was switched on last, easing over when that changes; without any it stays where it is. It always looks down
/// the y axis, whatever its object's rotation. Pixels have their origin at the bottom left.
class Camera final : public Component, public SceneSingleton<Camera> {
 public:
  /// The frame's camera step: follow rigs move, then the main camera.
  static void AdvanceAll();

  void SwitchedOn() override;
  void SwitchedOff() override;

  /// Where the eye is and what it sees on the screen as it is now.
  Viewpoint View() const;

  Vec3 Forward() const { return Viewpoint::kLookDirection; }
  /// The point under `pixel` that lies `depth` in front of the eye.
  Vec3 ScreenToWorld(Vec2 pixel, float depth) const { return View().ScreenToWorld(pixel, depth); }
  Vec2 WorldToScreen(Vec3 point) const { return View().WorldToScreen(point); }
  /// From 0 to 1 across the screen.
  Vec2 ScreenToViewport(Vec2 pixel) const { return pixel / View().screen; }

 private:
  void Advance();

  Handle<VirtualCamera> live;
  /// The first view of a scene is cut to; every later one is blended to.
  bool hasShownAny = false;
  Vec3 blendStart{0};
  float blendLeft = 0;
};

}  // namespace engine
