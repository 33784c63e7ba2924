/*
 * Fills a label from a localized string. While the component is switched on, its subscription
 * passes texts to Show, which puts the device's product name in place of the pattern; SwitchedOff
 * ends the subscription.
 */
#include "game/consent/localize_smart_string_contain_product_name.h"

#include "engine/core/device.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"

namespace game::PombrelKit::GDPR {

void LocalizeSmartStringContainProductName::Describe(engine::Fields& fields) {
  fields.Optional("localizedString", _localizedString);
  if (!fields.Optional("textLabel", _textLabel)) _textLabel = Object().Get<engine::Label>();
  fields.Optional("pattern", _pattern);
}

void LocalizeSmartStringContainProductName::SwitchedOn() {
  if (_localizedString) subscription = _localizedString.Subscribe(this, [this](const auto& value) { Show(value); });
}

void LocalizeSmartStringContainProductName::Show(const std::optional<std::string>& value) {
  // With no text to show, the label keeps what it had.
  if (!value || !_textLabel) return;
  _textLabel->SetText(engine::ReplaceAll(*value, _pattern, Shared<engine::Device>().productName));
}

}  // namespace game::PombrelKit::GDPR
