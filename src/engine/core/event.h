#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

using Action = std::function<void()>;

/// Runs `action` when there is one.
inline void RunIfSet(const Action& action) {
  if (action) action();
}

/// Names one registration on one event.
enum class HandlerId : std::uint32_t { None };

/// A multicast callback. It runs over a snapshot of its handlers, in the order they were added, so handlers may
/// add and remove others. A handler ends with its owner.
template <class... Args>
class Event {
 public:
  /// Adding the same function twice gives two registrations.
  HandlerId Add(Owner owner, std::function<void(Args...)> call) {
    const auto id = static_cast<HandlerId>(++lastId);
    Edit().push_back({id, owner, std::move(call)});
    return id;
  }

  void Remove(HandlerId id) {
    if (handlers) std::erase_if(Edit(), [id](const Handler& handler) { return handler.id == id; });
  }

  void Clear() { handlers.reset(); }
  bool IsEmpty() const { return !handlers || handlers->empty(); }

  void operator()(Args... args) const { Run(handlers, args...); }

  /// Runs as a one-shot: the handlers are forgotten first, so one added meanwhile waits for the next time.
  void RunOnce(Args... args) { Run(std::exchange(handlers, nullptr), args...); }

 private:
  struct Handler {
    HandlerId id;
    Owner owner;
    std::function<void(Args...)> call;
  };
  using Handlers = std::vector<Handler>;

  static void Run(std::shared_ptr<Handlers> snapshot, Args... args) {
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
      if (!handler.owner.IsGone()) handler.call(args...);
    }
  }

  /// The list to change: a copy while a snapshot of it is being run.
  Handlers& Edit() {
    if (handlers.use_count() != 1) handlers = std::make_shared<Handlers>(handlers ? *handlers : Handlers());
    std::erase_if(*handlers, [](const Handler& handler) { return handler.owner.IsGone(); });
    return *handlers;
  }

  std::shared_ptr<Handlers> handlers;
  std::uint32_t lastId = 0;
};

/// An event whose handlers content binds: `[{target: ../Cover, call: Hollow.Uncover}]`.
using AuthoredEvent = Event<>;

}  // namespace engine
