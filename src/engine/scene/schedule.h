#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Runs the first frames, updates and late updates of the components that are switched on, in priority order.
class Schedule {
 public:
  /// A component was switched on. It takes part from the next pass of each kind.
  void Enlist(Component& component);

  /// Starts the waiting component with the lowest key again and again, those switched on meanwhile included.
  void RunFirstFrames();
  void RunUpdates() { updates.Run(&Component::Update); }
  void RunLateUpdates() { lateUpdates.Run(&Component::LateUpdate); }

 private:
  struct Entry {
    explicit Entry(Component& component) : order(component.order), serial(component.serial), component(&component) {}
    bool operator<(const Entry& other) const {
      return order != other.order ? order < other.order : serial < other.serial;
    }
    bool IsOff() const { return !component || !component->IsSwitchedOn(); }

    int order;
    std::uint64_t serial;
    Handle<Component> component;
  };

  class Pass {
   public:
    void Add(Component& component) { joining.emplace_back(component); }
    void Run(void (Component::*step)());

   private:
    std::vector<Entry> entries;
    std::vector<Entry> joining;
  };

  /// A heap with the lowest key on top.
  std::vector<Entry> awaitingFirstFrame;
  Pass updates;
  Pass lateUpdates;
};

}  // namespace engine
