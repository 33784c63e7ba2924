/*
 * Flips one object's active flag and watches the dialog that follows it, through what is shown,
 * what takes touches and whether the dialog is at rest. The fixture's scene starts with the dialog
 * closed. One test walks through a single opening and closing frame by frame, while the other
 * replays short stories of events and looks only at where each one ends.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointers.h"
#include "game/ads/token_object.h"
#include "game/foundation/prelude.h"
#include "support/game_test.h"

namespace game {
namespace {

class SwitchedDialog : public test::GameTest {
 protected:
  void SetUp() override {
    Load(R"(
- {name: Switch, template: ui/switch, set: {view: /Dialog}}
- {name: Dialog, active: false, template: ui/dialog})");
  }

  static void Switch(bool flag) { Find("Switch").SetActive(flag); }
  static bool TakesTouches() { return engine::TouchTargetAt({270, 480}) != nullptr; }
  static bool IsAtRest() {
    return IsShown("Dialog") && Get<engine::CanvasGroup>("Dialog").Alpha() == 1 &&
           Find("Dialog/Panel").LocalScale() == Vec3(1);
  }
};

TEST_F(SwitchedDialog, IsClosedForTouchesAndRequestsWhileItStillFadesOut) {
  Switch(true);
  Step();
  EXPECT_TRUE(TakesTouches() && !IsAtRest());
  Wait(0.5F);
  EXPECT_TRUE(IsAtRest());
  auto& request = Find("Dialog/Panel").Add<TokenObject>();
  request.ResetToken();

  Switch(false);
  // No frame runs between the switch and these two checks, so touches and the request's token must
  // end within the call itself, while the dialog is still on screen.
  EXPECT_FALSE(TakesTouches());
  EXPECT_TRUE(request.CancelToken().IsGone());
  Step();
  EXPECT_TRUE(IsShown("Dialog") && !IsAtRest());
  Wait(0.5F);
  EXPECT_FALSE(IsShown("Dialog"));
}

TEST_F(SwitchedDialog, EndsAsItWasLastSwitchedWheneverTheGamePauses) {
  // + and - switch it on and off, P pauses, and a dot is a frame.
  for (const std::string_view story :
       {"+..-..+", "+-", "P+", "+..P", "+..........P", "+..P-", "+....-..P", "+....-..P+"}) {
    Restart();
    for (const char event : story) {
      if (event == '+' || event == '-') Switch(event == '+');
      if (event == 'P') Time().SetScale(0);
      if (event == '.') Step();
    }
    Wait(0.5F);
    // The switch's own flag is the expected result, so "+..P-" must end closed even though game
    // time stood still before the last switch.
    const bool isOn = Find("Switch").IsActiveSelf();
    EXPECT_EQ(IsShown("Dialog"), isOn) << story;
    EXPECT_EQ(IsAtRest(), isOn) << story;
    EXPECT_EQ(TakesTouches(), isOn) << story;
  }
}

}  // namespace
}  // namespace game
