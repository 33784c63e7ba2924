/*
 * Turns the rectangle about z by `_speed` in each update or, in step mode, adds the speed up and
 * turns by `_angle` once the sum reaches it.
 */
#include "game/widgets/rotate_ui.h"

#include "engine/ui/ui_rect.h"

namespace game {

void RotateUI::Describe(engine::Fields& fields) {
  fields.Optional("speed", _speed);
  fields.Optional("cCW", _cCW);
  fields.Optional("step", _step);
  fields.Optional("angle", _angle);
  fields.Sibling("rectTransform", _rectTransform);
}

void RotateUI::Update() {
  if (!_step) {
    Turn(_speed);
    return;
  }
  totalAngle += _speed;
  if (_speed >= 0 ? totalAngle >= _angle : totalAngle <= _angle) {
    Turn(_cCW ? _angle : -_angle);
    // What exceeds the angle is dropped: at speed 4 and angle 15 the step comes at 16, and the
    // count restarts from 0.
    totalAngle = 0;
  }
}

void RotateUI::Turn(float degrees) {
  SceneObject& object = _rectTransform->Object();
  object.SetLocalRotation(glm::normalize(object.LocalRotation() * engine::FromEuler({0, 0, degrees})));
}

}  // namespace game
