#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace game::PombrelKit::GDPR {

/// A switch: a button that shows one of two looks.
class UIToggle final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;

  bool IsOn() const { return isOn; }
  /// Runs `OnChanged` even when the value stays the same.
  void SetToggle(bool value);

  std::function<void(bool)> OnChanged;

 private:
  Handle<SceneObject> _onObject;
  Handle<SceneObject> _offObject;
  Handle<engine::Button> _button;
  bool isOn = false;
};

}  // namespace game::PombrelKit::GDPR
