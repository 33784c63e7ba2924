/*
 * Acts by chance on a countdown: while time remains the finger is left as it is, and once it runs
 * out Act starts a gesture or, with the finger down, swings the drag or lifts. Choices, places and
 * pauses share one generator, so adding or reordering a draw changes the run a seed gives.
 */
#include "playtest/players/monkey_player.h"

#include <vector>

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace playtest {
namespace {

// How likely a gesture is to be each of these; the rest are taps anywhere.
constexpr float kDragChance = 0.6F;
constexpr float kButtonChance = 0.15F;
/// How likely a drag is to swing round instead of ending.
constexpr float kSwingChance = 0.5F;
constexpr float kLongestDrag = 1.5F;
constexpr float kLongestRest = 1;

}  // namespace

void MonkeyPlayer::Act(Finger& finger, float seconds) {
  secondsLeft -= seconds;
  if (secondsLeft > 0) return;
  if (!finger.IsDown()) return BeginGesture(finger);
  if (random.Value() < kSwingChance) {
    finger.Hold(AnyPixel());
    secondsLeft = random.Range(0, kLongestDrag);
  } else {
    finger.Lift();
    secondsLeft = random.Range(0, kLongestRest);
  }
}

void MonkeyPlayer::BeginGesture(Finger& finger) {
  const float draw = random.Value();
  // The countdown stays spent here, so the next Act already decides whether this press swings or
  // lifts.
  if (draw < kDragChance) return finger.Hold(AnyPixel());
  // A draw of 0.7 is under 0.6 + 0.15 and goes for a button; 0.8 taps anywhere.
  finger.Tap(draw < kDragChance + kButtonChance ? AnyButtonPixel() : AnyPixel());
  secondsLeft = random.Range(0, kLongestRest);
}

engine::Vec2 MonkeyPlayer::AnyPixel() {
  return engine::Shared<engine::Screen>().Size() * engine::Vec2{random.Value(), random.Value()};
}

engine::Vec2 MonkeyPlayer::AnyButtonPixel() {
  auto buttons = engine::Scenes().FindAll<engine::Button>();
  std::erase_if(buttons, [](const engine::Button* button) { return !button->IsSwitchedOn(); });
  if (buttons.empty()) return AnyPixel();
  const engine::Button& button = *buttons[random.Below(static_cast<int>(buttons.size()))];
  return PixelOf(button.Object());
}

}  // namespace playtest
