/*
 * Steers the debug panel with made-up touches at fixed pixels and checks which of them are left
 * for the game and what the panel writes to its options. Every touch passes through Frame, which
 * updates the panel once. The panel starts closed, so a test taps the tab before it uses anything
 * on the sheet.
 */
#include "host/debug/debug_panel.h"

#include <GLES3/gl3.h>

#include "engine/core/device.h"
#include "host/offscreen.h"
#include "support/scene_test.h"

namespace host {
namespace {

using engine::Option;
using engine::Touch;
using engine::Vec2;
using Phase = Touch::Phase;

// Pixels from the bottom left of a screen of 540 by 960.
const Vec2 kTab{12, 644};
const Vec2 kClose{470, 423};
const Vec2 kSecondCategory{170, 369};
const Vec2 kFirstRow{44, 305};
const Vec2 kSliderLeft{30, 275};
const Vec2 kSliderRight{510, 275};
const Vec2 kAboveTheSheet{270, 700};

// Keeps every number written to Stage, so a test can see how often the panel writes and not just
// the last value. The getter stays at 3 whatever is written.
struct Knobs final : engine::OptionContainer {
  std::vector<Option> Options() override {
    return {{"Stages", "Stage", Option::Int{[] { return 3; }, [this](int to) { stages.push_back(to); }, {{0, 9}}}},
            {"Switches", "Flag", Option::Flag{[this] { return flag; }, [this](bool to) { flag = to; }}}};
  }

  std::vector<int> stages;
  bool flag = false;
};

class TheDebugPanel : public test::SceneTest {
 protected:
  void SetUp() override {
    Load("- {name: Nothing}");
    panel.emplace(content, knobs);
    Frame({});
  }

  /// Gives the fingers that are left for the game.
  std::vector<Touch> Frame(const std::vector<Touch>& touches) {
    return panel->Update(frameSeconds, {.touches = touches}).touches;
  }

  /// Gives how many of its two touches reached the game.
  std::size_t TapPanel(Vec2 pixel) {
    std::size_t reached = Frame({{0, pixel, Phase::Began}}).size();
    reached += Frame({{0, pixel, Phase::Ended}}).size();
    Frame({});
    return reached;
  }

  // The panel is declared last, so it is destroyed before the knobs and the drawing surface it is
  // made with. It is optional because SetUp loads the scene before making it.
  Offscreen offscreen{540, 960};
  Knobs knobs;
  std::optional<DebugPanel> panel;
};

TEST_F(TheDebugPanel, TakesOnlyTheFingersThatGoDownOnIt) {
  EXPECT_EQ(TapPanel(kFirstRow), 2U);
  EXPECT_EQ(TapPanel(kTab), 0U);
  EXPECT_EQ(TapPanel(kAboveTheSheet), 2U);

  // One finger steers across the sheet while another leaves it.
  Frame({{0, kAboveTheSheet, Phase::Began}, {1, kSecondCategory, Phase::Began}});
  // A finger belongs to the side where it went down. Finger 0 began above the sheet and stays the
  // game's even over the slider, while finger 1 stays the panel's although it lifts outside.
  const std::vector<Touch> left = Frame({{0, kSliderLeft, Phase::Ended}, {1, kAboveTheSheet, Phase::Ended}});
  ASSERT_EQ(left.size(), 1U);
  EXPECT_EQ(left[0].fingerId, 0);
  EXPECT_TRUE(knobs.stages.empty());

  EXPECT_EQ(TapPanel(kClose), 0U);
  EXPECT_EQ(TapPanel(kFirstRow), 2U);
}

TEST_F(TheDebugPanel, WritesAWholeNumberOnceWhenTheFingerLifts) {
  TapPanel(kTab);
  Frame({{0, kSliderLeft, Phase::Began}});
  Frame({{0, kSliderRight, Phase::Held}});
  EXPECT_TRUE(knobs.stages.empty());
  Frame({{0, kSliderRight, Phase::Ended}});
  TapPanel(kSliderLeft);
  // The drag to the right end writes 9 on lifting and the tap at the left end writes 0, the two
  // ends of the option's range, with nothing written on the way.
  EXPECT_EQ(knobs.stages, (std::vector{9, 0}));
}

TEST_F(TheDebugPanel, ShowsTheChosenCategoryAndScalesWithTheScreen) {
  engine::Shared<engine::Screen>().Resize({270, 480});
  Frame({});
  // The screen is now half as large each way, so the same places lie at half their pixels.
  for (const Vec2& place : {kTab, kSecondCategory, kFirstRow}) TapPanel(place / 2.0F);
  EXPECT_TRUE(knobs.flag);

  DebugPanel::Draw();
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  // Four bytes a pixel, so this is where column 135 of row 920 begins, and the 1 added below picks
  // that pixel's second byte.
  const std::size_t emptySheet = 4 * ((960 - 40) * 540 + 135);
  EXPECT_EQ(offscreen.Pixels()[emptySheet + 1], 0xF6);
}

}  // namespace
}  // namespace host
