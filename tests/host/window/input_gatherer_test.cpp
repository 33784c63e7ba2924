/*
 * Feeds SDL mouse and finger events to an InputGatherer and reads back, frame by frame, the
 * touches it makes of them. NextFrame spells a frame's touches as text, so that their order, ids,
 * phases and pixels are compared at once.
 */
#include "host/window/input_gatherer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace host {
namespace {

class GatheringInput : public testing::Test {
 protected:
  // Two pixels to a window unit, with y turned to point up: a mouse at (10, 50) becomes (20, 400 -
  // 100) = (20, 300).
  GatheringInput() { gatherer.SetWindowSize({100, 200}, {200, 400}); }

  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    gatherer.Add({.button = {.type = type, .button = button, .x = x, .y = y}});
  }

  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    gatherer.Add({.tfinger = {.type = type, .touchId = 5, .fingerId = finger, .x = x, .y = y}});
  }

  /// Each touch as its id, the first letter of its phase and its pixel.
  std::string NextFrame() {
    std::string text;
    for (const engine::Touch& touch : gatherer.NextFrame().touches) {
      // The phase is used as an index, so its values must run from 0 to 2 in this order.
      text += fmt::format("{}{}({},{})", touch.fingerId, "BHE"[static_cast<int>(touch.phase)], touch.position.x,
                          touch.position.y);
    }
    return text;
  }

  InputGatherer gatherer;
};

TEST_F(GatheringInput, NoClickIsLostInASlowFrame) {
  // The right button makes no touch. The four left events arrive together but are handed out one
  // to a frame.
  Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT);
  for (const int x : {10, 20}) {
    Mouse(SDL_MOUSEBUTTONDOWN, x, 50);
    Mouse(SDL_MOUSEBUTTONUP, x + 1, 50);
  }
  for (const char* expected : {"0B(20,300)", "0E(22,300)", "0B(40,300)", "0E(42,300)", ""}) {
    EXPECT_EQ(NextFrame(), expected);
  }
}

TEST_F(GatheringInput, FingersKeepTheirIdsWhileTheyAreDown) {
  Finger(SDL_FINGERDOWN, 901, 0.5F, 0.5F);
  Finger(SDL_FINGERDOWN, 902, 1, 1);
  EXPECT_EQ(NextFrame(), "0B(100,200)1B(200,0)");
  Finger(SDL_FINGERUP, 901, 0.5F, 0.5F);
  Finger(SDL_FINGERMOTION, 902, 1, 0);
  EXPECT_EQ(NextFrame(), "0E(100,200)1H(200,400)");
  // The id 0, free since finger 901 went up, goes to the new finger, while 902 is still reported
  // as held without any new event.
  Finger(SDL_FINGERDOWN, 903, 0, 0);
  EXPECT_EQ(NextFrame(), "1H(200,400)0B(0,400)");
}

}  // namespace
}  // namespace host
