#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

// Nothing dangles. Whatever others refer to is Tracked: it holds a slot in a table of generations, and its
// destructor moves that generation on. A Handle remembers the generation it saw, and reads as empty afterwards.
namespace engine {
namespace detail {

/// Slot 0 never matches, which makes a default Life dead. The table outlives every run.
inline std::vector<std::uint32_t> generations{1};

struct Life {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return generations[slot] == generation; }
};

[[noreturn]] void ThrowEmptyHandle();

}  // namespace detail

class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  /// True while this is being taken down: handles still reach it, but whatever it owns has ended.
  bool IsEnding() const { return isEnding; }

 protected:
  void MarkEnding() { isEnding = true; }

 private:
  template <class T>
  friend class Handle;

  detail::Life life;
  bool isEnding = false;
};

/// A pointer that reads as null once its target is destroyed. Using an empty handle throws; the frame logs that.
/// T may be incomplete everywhere but where a handle is made from a pointer.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* pointer) : target(pointer) {
    if (pointer != nullptr) life = static_cast<const Tracked*>(pointer)->life;
  }
  template <class Derived>
  requires(!std::same_as<Derived, T>) && std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
      : Handle(other.Get()) {}

  T* Get() const { return life.IsAlive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life.IsAlive()) detail::ThrowEmptyHandle();
    return target;
  }

 private:
  T* target = nullptr;
  detail::Life life;
};

/// What a subscription, a tween or a task ends with: usually `this` component.
class Owner {
 public:
  Owner(const Tracked* owner) : owner(owner), isBound(true) {}
  template <class T>
  Owner(const Handle<T>& owner) : Owner(static_cast<const Tracked*>(owner.Get())) {}

  /// For what lasts as long as the run.
  static Owner Nobody() { return {}; }

  bool IsGone() const { return isBound && (owner.Get() == nullptr || owner->IsEnding()); }

 private:
  Owner() = default;

  Handle<const Tracked> owner;
  bool isBound = false;
};

}  // namespace engine
