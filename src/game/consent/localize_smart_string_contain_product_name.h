#pragma once

#include <optional>
#include <string>

#include "engine/text/localized_string.h"
#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace game::PombrelKit::GDPR {

/// Keeps a label filled with a localized text, with the product's name in the place of every `pattern`.
class LocalizeSmartStringContainProductName final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SwitchedOn() override;
  void SwitchedOff() override { subscription.Dispose(); }

 private:
  void Show(const std::optional<std::string>& value);

  engine::LocalizedString _localizedString;
  /// The label on the same object, unless another is authored.
  Handle<engine::Label> _textLabel;
  std::string _pattern = "<title_name>";
  engine::Subscription subscription;
};

}  // namespace game::PombrelKit::GDPR
