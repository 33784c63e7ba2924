#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Turns blueprints into objects: makes them all, reads and links their fields, imports, and checks.
/// The objects come out dormant; `Scene::Launch` lets them wake.
class Builder {
 public:
  static std::vector<SceneObject*> Build(std::span<const Blueprint> blueprints);

  /// The object that one use of a template became, or none.
  SceneObject* RootOf(int scope) const;
  /// The component that `object` was authored with under `typeName`, or none.
  Component* ComponentNamed(const SceneObject& object, std::string_view typeName) const;

 private:
  SceneObject& Make(const Blueprint& blueprint, SceneObject* parent);
  void ReadFields(Component& component) const;

  std::map<int, SceneObject*> scopeRoots;
  std::map<const SceneObject*, const Blueprint*> blueprintOf;
  std::vector<Component*> components;
};

/// Builds `content/scenes/<name>.yaml`, a list of objects.
std::vector<SceneObject*> BuildScene(const std::string& name);

}  // namespace engine
