/*
 * Feeds touches to the on-screen joystick and runs camera cut-aways, then compares the events that
 * follow. The listeners added in SetUp append a word per event to one string and keep the latest
 * drag, so a single comparison checks both which events came and their order. The cut-away tests
 * share the fixture because a cut-away switches the joystick off, which is heard as "disable".
 */
#include "game/foundation/focus_camera.h"
#include "game/foundation/input_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class Joystick : public test::GameTest {
 protected:
  void SetUp() override {
    Load(R"(
- {template: cameras/main}
- {template: game/input}
- {name: A, FocusCamera: {isLockedCamera: EyeA}, children: [{name: EyeA, active: false, VirtualCamera: {}}]}
- {name: B, FocusCamera: {isLockedCamera: EyeB}, children: [{name: EyeB, active: false, VirtualCamera: {}}]})");
    InputManager& joystick = *InputManager::Main();
    joystick.OnTouchEnter.Add(&joystick, [this](const auto&) { heard += "enter "; });
    joystick.OnTouchStay.Add(&joystick, [this](const auto& drag) { held = drag; });
    joystick.OnTouchExit.Add(&joystick, [this](const auto& drag) {
      heard += "exit ";
      lifted = drag;
    });
    joystick.OnClick.Add(&joystick, [this](Vec2, Vec2) { heard += "click "; });
    joystick.OnDisable.Add(&joystick, Note("disable"));
  }

  // The word is captured by value, since the action runs long after the argument is gone.
  Action Note(const std::string& word) {
    return [this, word] { heard += word + " "; };
  }
  // Empties the record as it reads it, so each check sees only the events since the last one.
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
  InputManager::Drag held;
  InputManager::Drag lifted;
};

// Points are pixels divided by the screen height of 960 on both axes: 24 pixels up give 0.025, and
// the release at x 480 gives (480 - 96) / 960 = 0.4. The held position stops 50 to 80 pixels from
// the start, though the finger is 384 away.
TEST_F(Joystick, TheStickStopsAtTheRingButTheReleaseIsReportedWhereItIs) {
  Press({96, 96});
  DragTo({96, 120});
  EXPECT_NEAR(held.currentPoint.y - held.startPoint.y, 24.0F / 960, 1e-5F);
  DragTo({480, 96});
  const float reach = held.currentPixel.x - 96;
  EXPECT_TRUE(reach > 50 && reach < 80) << reach;
  EXPECT_NEAR(Find("Input/Stick").Position().x, held.currentPixel.x, 0.01F);
  EXPECT_TRUE(IsShown("Input/Ring"));

  Release();
  EXPECT_NEAR(lifted.offsetFromStart.x, 0.4F, 1e-5F);
  EXPECT_EQ(Heard(), "enter exit ");
  EXPECT_FALSE(IsShown("Input/Ring"));
}

TEST_F(Joystick, OnlyAShortTapClicksAndTheOneShotRunsOnce) {
  InputManager::Main()->OnTouchExitOneShot.Add(InputManager::Main(), Note("once"));
  Tap({200, 200});
  EXPECT_EQ(Heard(), "enter exit click once ");
  Press({200, 200});
  // Longer than a tap may last, so no click follows the exit.
  Wait(0.35F);
  Release();
  EXPECT_EQ(Heard(), "enter exit ");

  // Two fingers landing in the same frame begin no drag.
  input.touches = {{.fingerId = 1, .position = {100, 100}}, {.fingerId = 2, .position = {300, 300}}};
  Step();
  EXPECT_EQ(Heard(), "");
}

// The second switch-off adds no word, and the release afterwards is not reported as an exit.
TEST_F(Joystick, SwitchingOffCutsADragShortAndSaysSoOnce) {
  Press({200, 200});
  InputManager::Main()->SetActive(false);
  InputManager::Main()->SetActive(false);
  Release();
  InputManager::Main()->SetActive(true);
  EXPECT_EQ(Heard(), "enter disable ");
  EXPECT_FALSE(IsShown("Input/Ring"));
}

TEST_F(Joystick, AStickThatCannotLeaveTheRingIsRefused) {
  for (const char* distance : {"0", "-0.1"}) {
    try {
      Load(fmt::format("- {{template: game/input, InputManager: {{maxDistance: {}}}}}", distance));
      // Reached only if Load did not throw.
      ADD_FAILURE() << distance << " was accepted";
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find("'maxDistance' must be"), std::string::npos) << error.what();
    }
  }
}

using CutAway = Joystick;

TEST_F(CutAway, IsSkippedWhileTheSceneStartsUp) {
  FocusCamera& camera = Get<FocusCamera>("A");
  Step(FocusCamera::FrameCountDuration - 1);
  // A cut-away refused at start-up still runs all three callbacks at once and in order, so
  // whatever waits for its end is not left hanging. One frame later it is accepted.
  EXPECT_FALSE(camera.Focus(Note("wait"), Note("focus"), Note("exit")));
  EXPECT_EQ(Heard(), "wait focus exit ");
  Step();
  EXPECT_TRUE(camera.Focus({}, {}, {}));
}

TEST_F(CutAway, TwoAreStaggeredAndHoldInputOffUntilTheLastEnds) {
  Wait(1);
  for (const std::string name : {"A", "B"}) {
    Get<FocusCamera>(name).Focus(Note(name + "wait"), Note(name + "focus"), Note(name + "exit"));
  }
  // A is already queued, so this request is refused and its callback is not run, unlike at
  // start-up. FocusOrRun runs its focus action at once instead.
  EXPECT_FALSE(Get<FocusCamera>("A").Focus(Note("refused"), {}, {}));
  Get<FocusCamera>("A").FocusOrRun({}, Note("anyway"), {});
  EXPECT_EQ(Heard(), "disable anyway ");

  Wait(1.6F);
  EXPECT_EQ(Heard(), "Await Afocus ");
  EXPECT_TRUE(IsShown("EyeA") && !IsShown("EyeB"));
  Wait(2.8F);
  // B's wait ends before A's exit and its focus comes after it, so the two views do not overlap.
  // Input returns only after B's exit, about 4.6 s after the requests.
  EXPECT_EQ(Heard(), "Bwait Aexit Bfocus ");
  EXPECT_FALSE(InputManager::Main()->IsActive());
  Wait(0.2F);
  EXPECT_EQ(Heard(), "Bexit ");
  EXPECT_TRUE(InputManager::Main()->IsActive() && !IsShown("EyeB"));
}

}  // namespace
}  // namespace game
