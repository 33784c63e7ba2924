#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class UiRect;
}

namespace game {

/// Spins its rectangle by the frame, whatever the time: smoothly, or in steps like the hand of a clock.
class RotateUI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override;

 private:
  void Turn(float degrees);

  /// Degrees a frame; positive is counter-clockwise.
  float _speed = 1;
  /// The direction of steps.
  bool _cCW = false;
  bool _step = false;
  /// Degrees a step.
  float _angle = 15;
  Handle<engine::UiRect> _rectTransform;
  float totalAngle = 0;
};

}  // namespace game
