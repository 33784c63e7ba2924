#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace game {

/// Stops play behind a dialog once the device has been without a network for a moment. Only the dialog's button lets
/// the player go on, and the dialog comes straight back while there is still none.
class OfflinePause final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void Update() override;

  void CloseDialog() { SetBlocking(false); }

 private:
  void SetBlocking(bool flag);

  Handle<SceneObject> errorDialog;
  Handle<engine::Button> closeButton;

  float errorTimer = 0;
};

}  // namespace game
