/*
 * Looks texts up by key in one YAML file per language, first in the current language and then in
 * English. The language is a single shared observable, so each change makes the subscribers look
 * their texts up anew. An authored key is checked against English when it is read, because that is
 * where lookups end.
 */
#include "engine/text/localized_string.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"

namespace engine {
namespace {

constexpr const char* kEnglish = "en";

struct CurrentLanguage {
  Observable<std::string> name{kEnglish};
};

std::optional<std::string> Find(const std::string& language, const std::string& key) {
  const std::string file = "strings/" + language + ".yaml";
  // A language without a file is treated like one that lacks the key, so `Text` goes on to
  // English.
  if (!Shared<Content>().Has(file)) return std::nullopt;
  const Node& text = Shared<Content>().Yaml(file)[key];
  return text.IsNull() ? std::nullopt : std::optional(text.Text());
}

}  // namespace

Observable<std::string>& Language() { return Shared<CurrentLanguage>().name; }

std::optional<std::string> LocalizedString::Text() const {
  const std::optional<std::string> text = Find(Language().Value(), key);
  return text ? text : Find(kEnglish, key);
}

Subscription LocalizedString::Subscribe(Owner owner,
                                        std::function<void(const std::optional<std::string>&)> onText) const {
  // The callback holds a copy of the key, so it does not depend on this object staying alive.
  return Language().Subscribe(owner,
                              [self = *this, onText = std::move(onText)](const std::string&) { onText(self.Text()); });
}

void ReadValue(const Source& source, LocalizedString& text) {
  const std::string& key = source.node.Text();
  if (!Find(kEnglish, key)) source.node.Fail("strings/en.yaml has no text '" + key + "'");
  text = LocalizedString(key);
}

}  // namespace engine
