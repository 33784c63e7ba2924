#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Keeps `warning` switched on for as long as progress cannot be saved, so that a player never plays on in the belief
/// that all is kept. It is one note, however many writes fail, and it goes once a write succeeds again.
class SaveWarning final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override;

 private:
  /// A ui/switch, so that the note pops in and out.
  Handle<SceneObject> warning;
};

}  // namespace game
