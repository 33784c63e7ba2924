/*
 * Keeps a tree of objects joined by raw parent and child pointers, with the scene's `roots` as the
 * sibling list of those without a parent. World placements are worked out on demand and cached: a
 * local change or a new parent marks the subtree stale, and the next read rebuilds what it needs
 * from the ancestors down. Activity is pushed instead of pulled. A change first updates the flags
 * of the subtree, and only then do the affected components settle, by rising `order`.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Undoes a scale. An axis that was squashed flat stays as it is.
Vec3 Unscale(Vec3 value, Vec3 scale) { return value / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0))); }

}  // namespace

std::string SceneObject::Path() const { return parent != nullptr ? parent->Path() + "/" + name : name; }

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent != nullptr ? parent->children : Scenes().roots;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (newParent == parent || IsEnding()) return;
  // Climbs from the new parent to its root. Meeting this object would close a cycle, and an ending
  // ancestor would take this object with it, so both leave the tree as it was.
  for (const SceneObject* above = newParent; above != nullptr; above = above->parent) {
    if (above == this || above->IsEnding()) return;
  }

  // A copy, since `World` returns a reference to the cache, which the reads below would overwrite.
  const Placement before = World();
  SceneObject* const oldParent = parent;
  // `Siblings` goes by `parent`, so this call gives the old list and the one after the assignment
  // gives the new.
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  MarkWorldStale();
  if (keep == Keep::WorldPlacement) {
    SetPosition(before.position);
    SetRotation(before.rotation);
    // Under a parent of scale 2, a world scale of 6 becomes a local 3. On an axis where the
    // parent's scale is 0 the world value is taken over undivided.
    SetLocalScale(parent != nullptr ? Unscale(before.scale, parent->Scale()) : before.scale);
  }
  RefreshActivity();

  // Gathered before anyone is told, because a callback may change the tree and `Walk` does not
  // allow that.
  std::vector<SceneObject*> moved;
  Walk([&](SceneObject& object) { moved.push_back(&object); });
  for (SceneObject* object : moved) object->Tell(&Component::ParentChanged);
  if (oldParent != nullptr) oldParent->Tell(&Component::ChildrenChanged);
  if (newParent != nullptr) newParent->Tell(&Component::ChildrenChanged);
}

// The first child of a matching name wins. From a root, ".." alone gives none, while "../Door"
// goes on to look for "Door" among the roots. A leading "/" is skipped and does not mean the top.
SceneObject* SceneObject::Find(std::string_view path) {
  // No object stands for the top of the scene, so a path can lead from one root to another.
  SceneObject* at = this;
  for (const std::string_view step : Split(path, '/')) {
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      if (at == nullptr) return nullptr;
      at = at->parent;
      continue;
    }
    const auto& candidates = at != nullptr ? at->children : Scenes().roots;
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [step](const SceneObject* candidate) { return candidate->name == step; });
    if (found == candidates.end()) return nullptr;
    at = *found;
  }
  return at;
}

void SceneObject::SetActive(bool flag) {
  if (flag == isActiveSelf) return;
  isActiveSelf = flag;
  RefreshActivity();
}

void SceneObject::KeepAcrossLoads() {
  SetParent(nullptr);
  isKept = true;
}

// Only queues the object. It keeps its place in the tree when this call returns.
void SceneObject::Destroy() { Scenes().doomed.emplace_back(this); }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent != nullptr ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // The world rotation is the parent's times the local one, so the parent's is undone from the
  // left. The conjugate is the inverse only for unit rotations, and normalizing keeps rounding
  // errors from building up.
  SetLocalRotation(parent != nullptr ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void SceneObject::LookAlong(Vec3 direction, Vec3 up) {
  if (const auto rotation = LookRotation(direction, up)) SetRotation(*rotation);
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const { return Position() + Rotation() * (Scale() * localPoint); }

// Undoes `ToWorld` in reverse: move, turn, scale. With position (10, 0, 0), scale 2 and no
// rotation, (12, 0, 0) gives (1, 0, 0).
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  return Unscale(glm::conjugate(Rotation()) * (worldPoint - Position()), Scale());
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.object = this;
  // Set before `Settle`, which may wake the component. The rising serial lets the schedule break
  // ties between components of equal `order`.
  attached.serial = Scenes().componentsMade++;
  attached.Settle();
  return attached;
}

void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  CollectActivityChanges(affected);
  SettleInOrder(affected);
}

// The flag is set before the children are visited, since each child reads its parent's. An object
// whose result stays the same ends the descent, as nothing inherited has changed below it.
void SceneObject::CollectActivityChanges(std::vector<Component*>& affected) {
  const bool isActive = isActiveSelf && !IsEnding() && (parent == nullptr || parent->isActiveInHierarchy);
  if (isActive == isActiveInHierarchy) return;
  isActiveInHierarchy = isActive;
  for (const auto& component : components) affected.push_back(component.get());
  for (SceneObject* child : children) child->CollectActivityChanges(affected);
}

void SceneObject::SettleInOrder(std::vector<Component*>& affected) {
  // Stable, so that within one `order` parents stay before their children.
  std::stable_sort(affected.begin(), affected.end(),
                   [](const Component* a, const Component* b) { return a->order < b->order; });
  for (Component* component : affected) component->Settle();
}

void SceneObject::ComputeWorld() const {
  world = parent == nullptr ? local
                            : Placement{parent->ToWorld(local.position), parent->Rotation() * local.rotation,
                                        parent->Scale() * local.scale};
  isWorldStale = false;
}

void SceneObject::MarkWorldStale() {
  // Stopping here is sound because computing an object also refreshes its ancestors: a fresh
  // object never lies below a stale one.
  if (isWorldStale) return;
  isWorldStale = true;
  for (SceneObject* child : children) child->MarkWorldStale();
}

}  // namespace engine
