#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

/// What content may name: the component types, and whatever the code itself loads by name.
class Registry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  void Add(std::string name) {
    factories[std::move(name)] = &Component::Make<T>;
  }

  /// `load` loads an asset or names a template that no scene refers to, so that it is checked with the rest.
  void AddNamedContent(Action load) { namedContent.push_back(std::move(load)); }

  Factory Find(std::string_view name) const {
    const auto found = factories.find(name);
    return found != factories.end() ? found->second : nullptr;
  }
  const std::vector<Action>& NamedContent() const { return namedContent; }

 private:
  std::map<std::string, Factory, std::less<>> factories;
  std::vector<Action> namedContent;
};

}  // namespace engine
