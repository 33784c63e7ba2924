/*
 * Makes scene objects out of blueprints, in passes over the whole set. Make creates an object, its
 * components and then its children; Build reads fields only when all of them exist, since a field
 * may refer to an object made later. Import follows once every field is read, and Check once every
 * import is done. The builder lasts for one Build and holds the maps through which references are
 * found meanwhile.
 */
#include "engine/content/builder.h"

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct ObjectProperties {
  void Describe(Fields& fields) {
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    fields.Optional("active", active);
    fields.Optional("tag", tag);
    fields.Optional("layer", layer);
  }

  void ApplyTo(SceneObject& object) const {
    object.SetLocalPosition(position);
    object.SetLocalRotation(FromEuler(rotation));
    object.SetLocalScale(scale);
    object.SetActive(active);
    object.SetTag(tag);
    // Without an authored layer the object keeps the one it already has.
    if (layer) object.SetLayer(*layer);
  }

  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};
  Vec3 scale{1, 1, 1};
  bool active = true;
  std::string tag;
  std::optional<std::string> layer;
};

}  // namespace

std::vector<SceneObject*> Builder::Build(std::span<const Blueprint> blueprints) {
  Builder builder;
  std::vector<SceneObject*> roots;
  for (const Blueprint& blueprint : blueprints) roots.push_back(&builder.Make(blueprint, nullptr));
  for (Component* component : builder.components) builder.ReadFields(*component);
  for (Component* component : builder.components) component->Import();
  Claims claims;
  for (Component* component : builder.components) component->Check(claims);
  return roots;
}

SceneObject& Builder::Make(const Blueprint& blueprint, SceneObject* parent) {
  SceneObject& object = Scenes().Create(blueprint.name, parent);
  object.isDormant = true;
  blueprintOf[&object] = &blueprint;
  for (const int scope : blueprint.scopes) scopeRoots[scope] = &object;

  ObjectProperties properties;
  ReadValue(Source{blueprint.properties}, properties);
  properties.ApplyTo(object);

  for (const Node& type : blueprint.components.Keys()) {
    const Registry::Factory make = Shared<Content>().Types().Find(type.Text());
    if (make == nullptr) type.Fail(fmt::format("there is no component '{}'", type.Text()));
    Component& component = object.Attach(make());
    component.authoredAs = blueprint.components[type.Text()];
    components.push_back(&component);
  }
  for (const Blueprint& child : blueprint.children) Make(child, &object);
  return object;
}

// "enabled" is declared here for every component, so no Describe has to. RejectUndeclared must
// come after both, or it would reject keys that are known.
void Builder::ReadFields(Component& component) const {
  try {
    Fields fields({component.authoredAs, component.object, this});
    fields.Optional("enabled", component.isEnabled);
    component.Describe(fields);
    fields.RejectUndeclared();
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("{} (in {})", error.what(), component.object->Path()));
  }
}

SceneObject* Builder::RootOf(int scope) const {
  const auto found = scopeRoots.find(scope);
  return found != scopeRoots.end() ? found->second : nullptr;
}

// Relies on Make attaching one component for each key, in key order, to an object that has none
// yet, so that a key's index is also its component's index.
Component* Builder::ComponentNamed(const SceneObject& object, std::string_view typeName) const {
  const auto found = blueprintOf.find(&object);
  if (found == blueprintOf.end()) return nullptr;
  const std::vector<Node>& types = found->second->components.Keys();
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (types[i].Text() == typeName) return object.components[i].get();
  }
  return nullptr;
}

// The temporary list of blueprints lives until Build returns, which the pointers in blueprintOf
// need.
std::vector<SceneObject*> BuildScene(const std::string& name) {
  return Builder::Build(Blueprint::ExpandAll(Shared<Content>().Yaml("scenes/" + name + ".yaml")));
}

}  // namespace engine
