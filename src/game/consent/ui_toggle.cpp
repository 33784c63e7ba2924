/*
 * Turns button clicks into an on/off state shown by two objects, of which SetToggle activates one
 * and deactivates the other.
 */
#include "game/consent/ui_toggle.h"

#include "engine/ui/button.h"

namespace game::PombrelKit::GDPR {

void UIToggle::Describe(engine::Fields& fields) {
  fields.Required("onObject", _onObject);
  fields.Required("offObject", _offObject);
  fields.Sibling("button", _button);
}

void UIToggle::Wake() {
  _button->OnClick.Add(this, [this] { SetToggle(!isOn); });
  SetToggle(isOn);
}

void UIToggle::SetToggle(bool value) {
  _onObject->SetActive(value);
  _offObject->SetActive(!value);
  isOn = value;
  // Runs last, so a callback that reads IsOn() gets the new value.
  if (OnChanged) OnChanged(value);
}

}  // namespace game::PombrelKit::GDPR
