#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/content/node.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Actions;
class Claims;
class Fields;
class SceneObject;

/// One role of a scene object, which owns it. A subclass overrides, in public, the steps it takes part in, and may
/// declare its own `kOrder`. Its other methods can be called before it wakes, and lookups find it then too.
class Component : public Tracked {
 public:
  /// The priority key: within each step, lower keys go first, and equal keys in scene order.
  static constexpr int kOrder = 0;

  // Loading. Each step has run for the whole scene or clone before the next begins. None may touch the save.

  /// Declares the authored fields. Every object exists by now, but other components may not be read yet.
  virtual void Describe(Fields& /*fields*/) {}
  /// Offers operations to authored events.
  virtual void Expose(Actions& /*actions*/) {}
  /// Derives data from the content, such as storage keys from the hierarchy. Runs in scene order.
  virtual void Import() {}
  /// Rejects what is authored wrongly.
  virtual void Check(Claims& /*claims*/) {}

  // Living.

  /// Once, the first time the object is active in the hierarchy, even while this component is disabled.
  virtual void Wake() {}
  /// Whenever it begins to be enabled on an active object, inside the call that made it so.
  virtual void SwitchedOn() {}
  /// Once, at the start of the first frame in which it is switched on.
  virtual void FirstFrame() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// Whenever it stops being enabled on an active object, inside that call, and before it is destroyed.
  virtual void SwitchedOff() {}
  /// Only for a component that woke. Handles to everything destroyed along with it are still good.
  virtual void Destroyed() {}

  // Told to every component of the object that has woken.

  /// The body of `other` entered or left a trigger of this object.
  virtual void TriggerEnter(SceneObject& /*other*/) {}
  virtual void TriggerExit(SceneObject& /*other*/) {}
  /// The object, or one of its ancestors, has a new parent.
  virtual void ParentChanged() {}
  virtual void ChildrenChanged() {}

  SceneObject& Object() const { return *object; }
  /// The object's position in the world.
  Vec3 Position() const;

  bool IsAwake() const { return isAwake; }
  bool IsSwitchedOn() const { return isSwitchedOn; }
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool flag);

  /// Stops the load with the file and line that authored this component.
  [[noreturn]] void Reject(std::string_view reason) const;

  /// Makes a T that knows its priority key and the steps it takes part in.
  template <class T>
  static std::unique_ptr<Component> Make() {
    using NotOverridden = void (Component::*)();
    std::unique_ptr<Component> made = std::make_unique<T>();
    made->order = T::kOrder;
    made->awaitsFirstFrame = !std::is_same_v<decltype(&T::FirstFrame), NotOverridden>;
    made->hasUpdate = !std::is_same_v<decltype(&T::Update), NotOverridden>;
    made->hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), NotOverridden>;
    return made;
  }

 private:
  friend class Builder;
  friend class Scene;
  friend class SceneObject;
  friend class Schedule;

  /// Runs whichever of Wake, SwitchedOn and SwitchedOff the state of the object now calls for.
  void Settle();

  SceneObject* object = nullptr;
  Node authoredAs;
  int order = 0;
  std::uint64_t serial = 0;
  bool awaitsFirstFrame = false;
  bool hasUpdate = false;
  bool hasLateUpdate = false;
  bool isEnabled = true;
  bool isAwake = false;
  bool isSwitchedOn = false;
};

}  // namespace engine
