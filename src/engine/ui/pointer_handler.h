#pragma once

#include "engine/core/math.h"

namespace engine {

/// One finger, or the mouse. Points are in pixels from the bottom left.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  bool isDragging = false;
  /// In `PointerUp` and `EndDrag`: this release is a click.
  bool isEligibleForClick = false;
};

/// A component that hears pointers, while it is switched on.
///
/// A finger hits the frontmost rectangle with a blocking graphic or a handler that `TakesTouches`. It then belongs to
/// the nearest object, from there upward, that has such a handler, until it lifts; every handler on that object hears
/// it. A press runs: down, potential drag, stay in every frame, begin drag and drags once it has moved, then up, click
/// if it lifts over the object, and end drag.
///
/// The drag events go to the nearest object with a handler that `TakesDrags`, if there is one. When that is an
/// ancestor, it takes the finger over as the drag begins: the pressed object hears an early up, and no click.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool TakesTouches() const { return false; }
  virtual bool TakesDrags() const { return false; }

  virtual void PointerDown(const PointerEvent& /*pointer*/) {}
  virtual void PointerStay(const PointerEvent& /*pointer*/) {}
  virtual void PointerUp(const PointerEvent& /*pointer*/) {}
  virtual void PointerClick(const PointerEvent& /*pointer*/) {}
  virtual void PotentialDrag(const PointerEvent& /*pointer*/) {}
  virtual void BeginDrag(const PointerEvent& /*pointer*/) {}
  virtual void Drag(const PointerEvent& /*pointer*/) {}
  virtual void EndDrag(const PointerEvent& /*pointer*/) {}

  /// The return key, heard by the object that was pressed last while a finger could still reach it.
  virtual void Submit() {}
  /// The wheel, heard by the object that would get a drag. Away from the player is positive.
  virtual void Scroll(float /*notches*/) {}
};

}  // namespace engine
