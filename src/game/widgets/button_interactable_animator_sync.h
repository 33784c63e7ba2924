#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

/// Tells an animator whether the button on this object is interactable.
class ButtonInteractableAnimatorSync final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void SwitchedOn() override { Sync(); }
  void Update() override;

 private:
  void Sync();

  Handle<engine::Animator> animator;
  std::string boolParameterName = "IsInteractable";
  Handle<engine::Button> button;
  bool previousInteractableState = false;
};

}  // namespace game
