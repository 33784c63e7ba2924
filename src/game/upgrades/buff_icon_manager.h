#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// The HUD's icon of the speed-up, with the time it has left. It starts hidden.
class BuffIconManager final : public engine::Component, public engine::SceneSingleton<BuffIconManager> {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override { SetSpeedUpBuffIcon(false); }

  void SetSpeedUpBuffIcon(bool flag) { speedUpBuffUIObject->SetActive(flag); }
  /// Shows `value` seconds as whole minutes and seconds; less than none as "0:00".
  void SetSpeedUpBuffTime(float value);

 private:
  Handle<SceneObject> speedUpBuffUIObject;
  Handle<engine::Label> imgSpeedUpBuffTime;
};

}  // namespace game
