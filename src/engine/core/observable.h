#pragma once

#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace engine {

/// Ends a subscription before its owner does. Dropping it changes nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Action end) : end(std::move(end)) {}

  void Dispose() { RunIfSet(std::exchange(end, nullptr)); }

 private:
  Action end;
};

/// A value that tells a new subscriber what it holds, and every subscriber when it changes to something else.
template <class T>
class Observable final : public Tracked {
 public:
  explicit Observable(T initial = {}) : value(std::move(initial)) {}

  const T& Value() const { return value; }

  void SetValue(T next) {
    if (next == value) return;
    value = next;
    changed(next);
  }

  Subscription Subscribe(Owner owner, const std::function<void(const T&)>& onNext) {
    const HandlerId id = changed.Add(owner, onNext);
    onNext(T(value));
    return Subscription([self = Handle(this), id] {
      if (self) self->changed.Remove(id);
    });
  }

 private:
  T value;
  Event<const T&> changed;
};

}  // namespace engine
