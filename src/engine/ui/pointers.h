#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class SceneObject;
struct Input;
struct Touch;

/// The object that a finger going down at `pixel` would belong to, or else the graphic's object that would block it,
/// or none. It changes nothing, so a scripted player may ask before it touches.
SceneObject* TouchTargetAt(Vec2 pixel);

/// Turns each frame's touches into the events that `PointerHandler` describes: `Shared<Pointers>()`.
class Pointers {
 public:
  void Deliver(const Input& input);

  /// At the next delivery, every finger that is down lets go of what it holds, without a click, and holds nothing
  /// until it has lifted.
  void ReleaseAll() { isReleaseWanted = true; }

 private:
  struct Finger {
    PointerEvent event;
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
  };

  void Follow(const Touch& touch);
  Finger Press(const Touch& touch);
  static void Move(Finger& finger, Vec2 position);
  static void Lift(Finger& finger, bool mayClick);
  void SubmitLastPressed() const;

  std::vector<Finger> fingers;
  Handle<SceneObject> lastPressed;
  Vec2 lastPressPosition{0, 0};
  bool isReleaseWanted = false;
};

}  // namespace engine
