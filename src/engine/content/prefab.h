#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/scene/scene.h"

namespace engine {

/// Every template that this run may clone, expanded once.
class Templates {
 public:
  /// Fails unless the clone's root has the component that its user expects.
  using RootCheck = void (*)(SceneObject& root, const Node& reference);

  const Blueprint& Expand(const Node& reference, RootCheck check);
  /// Clones each template once, those that the clones refer to included, so that a broken one shows now.
  void TryAll();

  /// A dormant copy at the top of the scene, switched off.
  static SceneObject& Clone(const Blueprint& blueprint);

 private:
  struct Entry {
    Node reference;
    RootCheck check;
    Blueprint blueprint;
  };

  std::deque<Entry> entries;
};

/// A template to clone while the game runs, whose root carries a T (or is any SceneObject). Content gives the name
/// of a file in `content/templates/`, or an object: `{template: insect, set: {model: wasp}}`.
template <class T>
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(const Node& reference) : blueprint(&Shared<Templates>().Expand(reference, &CheckRoot)) {}
  explicit Prefab(std::string name) : Prefab(Node({.kind = Node::Kind::Text, .text = std::move(name)})) {}

  explicit operator bool() const { return blueprint != nullptr; }
  /// The name of the template's root object.
  const std::string& Name() const { return blueprint->name; }

  /// Has `change` applied to every clone before it wakes, as if the template had been authored so.
  void Preset(std::function<void(T&)> change) { presets.push_back(std::move(change)); }

  /// The clone stands at the top of the scene, switched off, so that it can be named and placed before it wakes.
  T& Instantiate() const {
    SceneObject& root = Templates::Clone(*blueprint);
    T& clone = *LinkTo<T>(root, blueprint->source);
    for (const auto& preset : presets) preset(clone);
    Scene::Launch({&root});
    return clone;
  }

 private:
  static void CheckRoot(SceneObject& root, const Node& reference) { LinkTo<T>(root, reference); }

  const Blueprint* blueprint = nullptr;
  std::vector<std::function<void(T&)>> presets;
};

template <class T>
void ReadValue(const Source& source, Prefab<T>& prefab) {
  prefab = Prefab<T>(source.node);
}

}  // namespace engine
