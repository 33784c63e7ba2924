#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/observable.h"

namespace engine {

struct Source;

/// The language of the run's texts, "en" until another is set. Its texts are in `content/strings/<language>.yaml`, one
/// `key: text` each; what a language lacks is given in English.
Observable<std::string>& Language();

/// A field that names a text by its key. An authored key must have an English text.
class LocalizedString {
 public:
  LocalizedString() = default;
  explicit LocalizedString(std::string key) : key(std::move(key)) {}

  /// Whether it names a text.
  explicit operator bool() const { return !key.empty(); }

  /// The text in the current language; none for a key that no language knows.
  std::optional<std::string> Text() const;

  /// Calls back with the text at once, and again whenever the language changes.
  Subscription Subscribe(Owner owner, std::function<void(const std::optional<std::string>&)> onText) const;

 private:
  std::string key;
};

void ReadValue(const Source& source, LocalizedString& text);

}  // namespace engine
