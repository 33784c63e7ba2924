/*
 * Compares where the finger is wanted with where it was last frame to report Began, Held or Ended
 * touches; a pending tap overrides other orders until it ends.
 */
#include "playtest/players/finger.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace playtest {
namespace {

constexpr float kTapSeconds = 0.08F;

}  // namespace

engine::Vec2 PixelOf(const engine::SceneObject& control) {
  return control.GetAbove<engine::UiRect>()->ScreenRect().Center();
}

void Finger::Tap(engine::Vec2 pixel) {
  if (!tap) tap = PendingTap{pixel, kTapSeconds};
}

engine::Input Finger::Advance(float seconds) {
  using enum engine::Touch::Phase;
  if (tap) AdvanceTap(seconds);
  engine::Input input;
  if (wanted) {
    input.touches.push_back({.position = *wanted, .phase = down ? Held : Began});
  } else if (down) {
    input.touches.push_back({.position = *down, .phase = Ended});
  }
  down = wanted;
  return input;
}

void Finger::AdvanceTap(float seconds) {
  wanted.reset();
  // A finger already down spends the tap's first frame lifting. At 0.05-second frames it then
  // presses for two, 0.08 falling to -0.02, and lifts on the next.
  if (tap->secondsLeft <= 0) {
    tap.reset();
  } else if (tap->hasLanded || !down) {
    tap->hasLanded = true;
    tap->secondsLeft -= seconds;
    wanted = tap->pixel;
  }
}

}  // namespace playtest
