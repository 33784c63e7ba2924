#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class PointerRelay;
class UiRect;
struct Touch;
}  // namespace engine

namespace game {

/// The one-finger joystick over the whole screen: a ring where the finger went down, and a stick that follows it
/// within a fixed radius. Points are in units of the longer screen side, and times are game time.
class InputManager final : public engine::Component, public engine::SceneSingleton<InputManager> {
 public:
  /// What a listener is told of a drag.
  struct Drag {
    Vec2 startPoint;
    /// While the finger is held, the step since the last report; when it lifts, the whole way from the start.
    Vec2 offsetFromStart;
    Vec2 currentPoint;
    Vec2 currentPixel;
    float offsetTime = 0;
  };
  using TouchMethod = Event<const Drag&>;
  /// Takes the point and the pixel of a short tap.
  using ClickMethod = Event<Vec2, Vec2>;

  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void Wake() override;
  void FirstFrame() override;

  bool IsActive() const;
  /// Switches the touch area's events only, and tells nobody.
  void SetIsActive(bool flag);
  /// Switches the joystick. A drag that is cut short gets no end event: `OnDisable` tells listeners to stop.
  void SetActive(bool flag);

  void TouchEnter();
  void TouchStay();
  void TouchExit();

  Vec2 PosToViewPort(Vec2 pos) const;
  Vec2 TransformVector(Vec2 vel) const { return vel * Vec2(_widthScale, _heightScale); }
  Vec2 InvertVector(Vec2 vel) const { return vel / Vec2(_widthScale, _heightScale); }

  double StartTime() const { return startTime; }
  Vec2 StartPoint() const { return startPoint; }
  Vec2 PrevPoint() const { return prevPoint; }
  int TargetID() const { return targetID; }
  /// How far from the ring the stick may stand, in pixels of the screen as it is now.
  float StickReachPixels() const;

  TouchMethod OnTouchEnter;
  TouchMethod OnTouchStay;
  TouchMethod OnTouchExit;
  ClickMethod OnClick;
  Event<> OnDisable;
  Event<> OnTouchExitOneShot;

 private:
  void MeasureScreen();
  void ShowRing(bool flag);
  const engine::Touch* TargetTouch() const;
  Vec2 WithLockedAxes(Vec2 pixel) const;
  float SecondsSinceStart() const { return static_cast<float>(Time().Now() - startTime); }

  Handle<engine::UiRect> ring;
  Handle<engine::UiRect> stick;
  Handle<engine::PointerRelay> eventTrigger;
  /// How far the stick may stand from the ring, in world units 10 in front of the camera.
  float maxDistance = 0.2F;
  bool isRingView = false;
  bool lockHorizontal = false;
  bool lockVertical = false;

  float _widthScale = 1;
  float _heightScale = 1;
  double startTime = 0;
  Vec2 startPoint{0, 0};
  Vec2 prevPoint{0, 0};
  Vec2 ringPixel{0, 0};
  int targetID = 0;
};

}  // namespace game
