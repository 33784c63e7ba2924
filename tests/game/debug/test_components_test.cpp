/*
 * Runs the app with and without its debug setting to see that the panel, the frame rate and the
 * test keys come with that setting alone, and separately steps a stock display through its
 * animators. The first test drives a whole App by hand, the second a small scene written in place.
 */
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/app/app.h"
#include "game/consent/gdpr_dialog.h"
#include "game/consent/gdpr_service.h"
#include "game/debug/stock_test.h"
#include "game/widgets/display_fps.h"
#include "support/game_test.h"

namespace game {
namespace {

using PombrelKit::GDPR::GDPRDialog;
using PombrelKit::GDPR::GDPRService;

TEST(TestKeys, TheyThePanelAndTheFrameRateExistOnlyInADebugRun) {
  const test::LogCapture log;
  engine::Content content = LoadContent();
  for (const bool isDebug : {false, true}) {
    for (const std::string key : {"a", "s", "p"}) {
      SCOPED_TRACE(key);
      // New preferences for each of the six runs, so that no consent saved by one run reaches the
      // next.
      engine::Preferences prefs;
      App app(content, prefs, {.isDebug = isDebug});
      EXPECT_EQ(app.PanelOptions() != nullptr, isDebug);
      while (engine::Scenes().Name() != "Game") app.Step(0.25F);
      const auto rates = engine::Scenes().FindAll<DisplayFPS>();
      ASSERT_EQ(rates.size(), isDebug ? 1U : 0U);
      for (const DisplayFPS* rate : rates) {
        EXPECT_TRUE(rate->Object().IsActiveInHierarchy());
        EXPECT_TRUE(rate->Object().Get<engine::Label>()->Text().starts_with("fps:"));
      }

      app.Step(0.1F, {.keysDown = key});
      EXPECT_EQ(engine::Scenes().FindAll<GDPRDialog>().size(), isDebug ? 1U : 0U);

      // Consent is set to complete first, so that the d key has something to undo in a debug run.
      GDPRService::SetIsComplete(GDPRService::SetStatus({}));
      app.Step(0.1F, {.keysDown = "d"});
      EXPECT_EQ(GDPRService::IsComplete(), !isDebug);
    }
  }
}

using AnimatorStock = test::GameTest;

TEST_F(AnimatorStock, FillsOneByOneAndEmptiesAtOnce) {
  // Has to come before Load, whose animators name this controller.
  content.Override("animators/slot.yaml", R"(
parameters: {Get: trigger, Reset: trigger}
states: {Empty: {length: 1}, Full: {length: 1}}
transitions:
  - {from: [Empty], to: Full, when: [Get]}
  - {from: [Full], to: Empty, when: [Reset]}
)");
  Load(R"(
- {name: Stock, StockTest: {Elements: [/A, /B]}}
- {name: A, Animator: {controller: slot}}
- {name: B, Animator: {controller: slot}}
)");
  const auto state = [](const char* slot) { return std::string(Get<engine::Animator>(slot).CurrentState().name); };
  // Each call fills the first empty slot. Once both are full, the third call empties them together
  // and the fourth starts over.
  for (const char* expected : {"Full Empty", "Full Full", "Empty Empty", "Full Empty"}) {
    Get<StockTest>("Stock").AnimatorTrigger();
    Step();
    EXPECT_EQ(state("A") + " " + state("B"), expected);
  }
}

}  // namespace
}  // namespace game
