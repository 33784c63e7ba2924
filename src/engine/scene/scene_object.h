#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named place in the scene's tree that carries components. The scene owns it; make one with `Scenes().Create`.
/// Switching, re-parenting and destroying are safe inside any callback. A placement that is not finite is ignored.
class SceneObject final : public Tracked {
 public:
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the root down to this object, joined by "/".
  std::string Path() const;

  bool HasTag(std::string_view value) const { return tag == value; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// The collision layer of the object's colliders.
  const std::string& Layer() const { return layer; }
  void SetLayer(std::string_view value) { layer = value; }

  // The tree.

  SceneObject* Parent() const { return parent; }
  const std::vector<SceneObject*>& Children() const { return children; }
  int SiblingIndex() const;
  /// Becomes the last child of `newParent`, or a root. Nothing happens when it is the parent already.
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPlacement);
  /// The object at `path` from here, such as "Body/Box" or "../Door", or none.
  SceneObject* Find(std::string_view path);

  /// Visits this object and then its descendants in scene order. The visitor must not change the tree.
  template <class Visitor>
  void Walk(const Visitor& visit) {
    visit(*this);
    for (SceneObject* child : children) child->Walk(visit);
  }

  // Life.

  bool IsActiveSelf() const { return isActiveSelf; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  /// Components wake and are switched on or off inside this call.
  void SetActive(bool flag);
  /// Becomes a root that survives scene loads, with all it holds.
  void KeepAcrossLoads();
  /// The object and its descendants go at the end of the frame.
  void Destroy();

  // Placement.

  Vec3 LocalPosition() const { return local.position; }
  Quat LocalRotation() const { return local.rotation; }
  Vec3 LocalScale() const { return local.scale; }
  void SetLocalPosition(Vec3 position) { SetLocal(local.position, position); }
  void SetLocalRotation(Quat rotation) { SetLocal(local.rotation, rotation); }
  void SetLocalScale(Vec3 scale) { SetLocal(local.scale, scale); }

  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  /// The product of the local scales, axis by axis.
  Vec3 Scale() const { return World().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Turns the forward axis along `direction`. A zero vector changes nothing.
  void LookAlong(Vec3 direction, Vec3 up = kUp);

  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  Mat4 WorldMatrix() const { return Compose(Position(), Rotation(), Scale()); }

  // Components. Lookups include inactive objects, and T may be a base class or an interface.

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The new component wakes inside this call when the object is active.
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(Component::Make<T>()));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The T of this object or of its nearest ancestor that has one.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found != nullptr || parent == nullptr ? found : parent->GetAbove<T>();
  }

  /// The T of this object and of each descendant, in scene order.
  template <class T>
  std::vector<Handle<T>> GetAllBelow() {
    std::vector<Handle<T>> all;
    Walk([&](SceneObject& object) {
      if (T* found = object.Get<T>()) all.emplace_back(found);
    });
    return all;
  }

  /// Runs `notice` on each component of this object that has woken.
  template <class... Args>
  void Tell(void (Component::*notice)(Args...), std::type_identity_t<Args>... args) {
    // By index, since a component may add another.
    for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
      if (components[i]->IsAwake()) Guarded([&] { (components[i].get()->*notice)(args...); });
    }
  }

 private:
  friend class Builder;
  friend class Component;
  friend class Scene;

  struct Placement {
    Vec3 position{0, 0, 0};
    Quat rotation = kNoRotation;
    Vec3 scale{1, 1, 1};
  };

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& affected);
  static void SettleInOrder(std::vector<Component*>& affected);

  const Placement& World() const {
    if (isWorldStale) ComputeWorld();
    return world;
  }
  void ComputeWorld() const;
  void MarkWorldStale();

  template <class Value>
  void SetLocal(Value& field, const Value& value) {
    if (field == value || !std::isfinite(glm::dot(value, value))) return;
    field = value;
    MarkWorldStale();
  }

  Placement local;
  mutable Placement world;
  /// The descendants of a stale object are stale too.
  mutable bool isWorldStale = true;
  bool isActiveSelf = true;
  bool isActiveInHierarchy = true;
  /// Still being loaded: nothing on it wakes yet.
  bool isDormant = false;
  bool isKept = false;
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::string name;
  std::string tag;
  std::string layer = "Default";
};

}  // namespace engine
