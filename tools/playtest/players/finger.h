#pragma once

#include <optional>

#include "engine/input/input.h"

namespace engine {
class SceneObject;
}

namespace playtest {

/// The middle of a control on the screen.
engine::Vec2 PixelOf(const engine::SceneObject& control);

/// A scripted player's one finger, and all that it has to act with. Say what it should do, then take the frame's
/// touches from `Advance`.
class Finger {
 public:
  /// Goes down at `pixel`, or slides there, and stays.
  void Hold(engine::Vec2 pixel) { wanted = pixel; }
  void Lift() { wanted.reset(); }
  /// Lifts if it is down, presses `pixel` for a moment, and lifts again.
  void Tap(engine::Vec2 pixel);

  bool IsDown() const { return down.has_value(); }
  /// Until a tap has ended the finger follows no other order.
  bool IsTapping() const { return tap.has_value(); }

  engine::Input Advance(float seconds);

 private:
  struct PendingTap {
    engine::Vec2 pixel;
    float secondsLeft = 0;
    bool hasLanded = false;
  };

  void AdvanceTap(float seconds);

  std::optional<engine::Vec2> wanted;
  std::optional<engine::Vec2> down;
  std::optional<PendingTap> tap;
};

}  // namespace playtest
