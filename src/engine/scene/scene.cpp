/*
 * Owns the objects and carries them from creation through launch to removal. Destroyed objects
 * gather in a list that RemoveDestroyed empties in batches, with their memory freed only after the
 * callbacks that may still refer to them.
 */
#include "engine/scene/scene.h"

#include "engine/async/task.h"

namespace engine {

SceneObject& Scene::Create(std::string objectName, SceneObject* parent) {
  SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>());
  object.name = std::move(objectName);
  object.parent = parent;
  object.Siblings().push_back(&object);
  if (parent != nullptr) {
    // Under a dormant parent the new object stays dormant too, so its components do not wake
    // before Launch.
    object.isActiveInHierarchy = parent->isActiveInHierarchy;
    object.isDormant = parent->isDormant;
    parent->Tell(&Component::ChildrenChanged);
  }
  return object;
}

SceneObject* Scene::Find(std::string_view path) const {
  return roots.empty() ? nullptr : roots.front()->Find("../" + std::string(path));
}

bool Scene::BeginRequestedLoad() {
  if (!requested) return false;
  // The request is cleared first, so a Load called by a callback below is kept for a later frame.
  name = *std::exchange(requested, std::nullopt);
  for (SceneObject* root : roots) {
    if (!root->isKept) root->Destroy();
  }
  RemoveDestroyed();
  return true;
}

void Scene::Launch(const std::vector<SceneObject*>& builtRoots) {
  std::vector<Component*> components;
  for (SceneObject* root : builtRoots) {
    root->Walk([&](SceneObject& object) {
      // Every object leaves dormancy before any component settles, and all roots are settled
      // together so that priority holds across them.
      object.isDormant = false;
      for (const auto& component : object.components) components.push_back(component.get());
    });
  }
  SceneObject::SettleInOrder(components);
}

void Scene::Clear() {
  // Callbacks may create new roots while the old ones go, hence the repetition.
  while (!roots.empty()) {
    for (SceneObject* root : roots) root->Destroy();
    RemoveDestroyed();
  }
}

// Remove gets the list by exchange, so objects doomed by its callbacks form the next batch.
void Scene::RemoveDestroyed() {
  while (!doomed.empty()) Remove(std::exchange(doomed, {}));
}

void Scene::Remove(const std::vector<Handle<SceneObject>>& batch) {
  // First everything is marked, so that no callback below can move it, switch it on or reach a handler it owns.
  std::vector<SceneObject*> ending;
  const auto markEnding = [&](SceneObject& object) {
    // An object doomed along with its parent is reached twice but listed once.
    if (object.IsEnding()) return;
    object.MarkEnding();
    for (const auto& component : object.components) component->MarkEnding();
    ending.push_back(&object);
  };
  for (SceneObject* object : batch) {
    if (object != nullptr) object->Walk(markEnding);
  }

  std::vector<Component*> switchedOff;
  for (SceneObject* object : ending) object->CollectActivityChanges(switchedOff);
  SceneObject::SettleInOrder(switchedOff);
  Shared<Tasks>().DropCancelled();
  for (SceneObject* object : ending) object->Tell(&Component::Destroyed);

  // Whatever those callbacks made under an ending object goes with it.
  for (SceneObject* object : batch) {
    if (object != nullptr) object->Walk(markEnding);
  }
  std::vector<SceneObject*> bereft;
  for (SceneObject* object : ending) {
    // Only the top of an ending branch is unlinked: if A goes with its child B, A leaves its
    // siblings and B needs nothing.
    if (object->parent != nullptr && object->parent->IsEnding()) continue;
    std::erase(object->Siblings(), object);
    if (object->parent != nullptr) bereft.push_back(object->parent);
  }
  std::erase_if(objects, [](const auto& object) { return object->IsEnding(); });
  for (SceneObject* parent : bereft) parent->Tell(&Component::ChildrenChanged);
}

}  // namespace engine
