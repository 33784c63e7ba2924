/*
 * Checks the smaller widgets in scenes of their own: the safe area and the camera rig that follows
 * it, scrolling a list to an item, spinners, colour shifts, text labels and the reports about
 * missing parts. Each test loads its scene, changes the screen, the time or a widget, and then
 * reads the result from the engine's components or from the log.
 */
#include "engine/camera/follow_rig.h"
#include "engine/core/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/widgets/safe_area_service.h"
#include "game/widgets/scroll_view_controller.h"
#include "game/widgets/ui_hsv.h"
#include "support/game_test.h"

namespace game {
namespace {

using SafeArea = test::GameTest;

TEST_F(SafeArea, KeepsClearOfTheNotchAndTheBannerInAResizedWindow) {
  Load("- {name: Ui, template: ui/safe_canvas, SafeAreaManager: {}}\n- {template: cameras/follow}");
  // The banner is 150 pixels high on this screen.
  Shared<engine::Screen>().Resize({1080, 2400}, {0, 100, 1080, 2200});
  const engine::Rect area = Get<engine::UiRect>("Ui/SafeArea").ScreenRect();
  // The margin is a hundredth of the window on each side, 10.8 of 1080 and 24 of 2400. At the
  // bottom it comes on top of the 100 pixels outside the safe rectangle and the banner's 150.
  EXPECT_NEAR(area.x, 10.8, 0.01);
  EXPECT_NEAR(area.Max().x, 1080 - 10.8, 0.01);
  EXPECT_NEAR(area.y, 100 + 150 + 24, 0.01);
  EXPECT_NEAR(area.Max().y, 2300 - 24, 0.01);

  const auto& rig = Get<engine::FollowRig>("FollowCamera");
  // The area runs from 274 to 2276, so its centre is 1275 / 2400 of the screen and its height 2002
  // / 2400, or 0.83417.
  EXPECT_NEAR(rig.ScreenPosition().y, area.Center().y / 2400, 1e-5);
  EXPECT_NEAR(rig.DeadZone().y, 0.83417, 1e-5);
}

TEST_F(SafeArea, TheLatestManagerServesAndWithoutOneRespondersOnlyWarn) {
  using Tools::SafeArea::SafeAreaServiceLocator;
  Load(R"(
- {name: First, SafeAreaManager: {}}
- {name: Second, SafeAreaManager: {}}
- {name: Ui, template: ui/safe_canvas, active: false})");
  // First is no longer the one that serves, so its end must leave Second registered.
  Find("First").Destroy();
  Step();
  EXPECT_EQ(&SafeAreaServiceLocator::GetSafeAreaService()->Object(), &Find("Second"));

  Find("Second").Destroy();
  Step();
  // Ui stays inactive until both managers are gone, so it first looks for the service when there
  // is none. It then warns once and keeps the full 540 by 960.
  Find("Ui").SetActive(true);
  Step();
  EXPECT_EQ(log.Count("SafeAreaServiceが見つかりません。"), 1);
  EXPECT_EQ(Get<engine::UiRect>("Ui/SafeArea").Size(), Vec2(540, 960));
}

class ScrollView : public test::GameTest {
 protected:
  /// A view 500 by 300, switched off, with 20 items in rows of 120.
  Tools::ScrollViewController& LoadList(const std::string& grid) {
    Load(R"(
- name: Ui
  Canvas: {}
  children:
    - name: View
      active: false
      UiRect: {size: [500, 300]}
      ScrollRect: {content: Items}
      ScrollViewController: {}
      children:
        - name: Items
          UiRect: {anchor: stretch-top}
          children: [{name: Item, UiRect: {}, repeat: {count: 20}}]
          GridLayout: {spacing: 20, padding: 10, )" +
         grid + "}");
    return Get<Tools::ScrollViewController>("Ui/View");
  }

  static float Offset() { return Get<engine::UiRect>("Ui/View/Items").AnchoredPosition().y; }
};

// Items count from 0. With three columns item 7 is in row 2, whose middle is taken as 10 + 2 × 120
// + 60 = 310, and less half the view that is 160. Item 19 would need 640 and is held at the end,
// 840 - 300 = 540. From the bottom-left corner item 7 lies in the fifth of seven rows from the
// top, at 400.
TEST_F(ScrollView, CentresAnItemsRowWithinTheEndsBeforeItWasEverShown) {
  const struct {
    // Without columns the width decides: the 480 inside the padding hold two cells of 150, and
    // still one of 600, so items 10 and 5 both lie in row 5, at 520.
    std::string grid;
    int item;
    float offset;
  } cases[] = {
      {"cellSize: 100, columns: 3", 1, 0},    {"cellSize: 100, columns: 3", 7, 160},
      {"cellSize: 100, columns: 3", 19, 540}, {"cellSize: 100, columns: 3, startCorner: bottom-left", 7, 400},
      {"cellSize: [150, 100]", 10, 520},      {"cellSize: [600, 100]", 5, 520},
  };
  for (const auto& row : cases) {
    LoadList(row.grid).ScrollToItem(row.item, true);
    EXPECT_EQ(Offset(), row.offset) << row.grid << " item " << row.item;
  }
}

TEST_F(ScrollView, GlidesWhilePausedUntilAnotherRequestTakesOver) {
  auto& list = LoadList("cellSize: 100, columns: 1");
  int arrivals = 0;
  const Action arrive = [&] { ++arrivals; };
  Time().SetScale(0);
  list.ScrollToItem(5, false, arrive);
  // Half of the glide's 0.5 s, so about half of the 520. Nothing in this test switches the view on
  // or lets game time run, and the glide must manage without either.
  Wait(0.25F);
  EXPECT_NEAR(Offset(), 260, 1);
  Wait(0.3F);
  EXPECT_EQ(Offset(), 520);

  list.ScrollToItem(15, false, arrive);
  Wait(0.25F);
  // Replaces the glide to item 15, whose callback must then never come. The two numbers out of
  // range after it neither move the list nor report an arrival, so the count stays at 1.
  list.ScrollToItem(2, true);
  list.ScrollToItem(20, true, arrive);
  list.ScrollToItem(-1, true, arrive);
  Wait(1);
  EXPECT_EQ(Offset(), 160);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(log.Count("指定したアイテム番号が範囲外です。"), 2);
}

using Widgets = test::GameTest;

TEST_F(Widgets, SpinnersTurnByGameTimeOrByTheFrame) {
  Load(R"(
- {name: Top, Rotate: {}}
- {name: Smooth, UiRect: {}, RotateUI: {}}
- {name: Stepped, UiRect: {}, RotateUI: {step: true}})");
  const auto angles = [](const std::string& path) { return engine::ToEuler(Find(path).Rotation()); };
  // With the frame run by Load this makes 30 frames of game time, and 14 more follow in the pause.
  // Smooth turns a degree in each of the 44, while Top keeps the angle it had when time stopped.
  Step(29);
  Time().SetScale(0);
  Step(14);
  EXPECT_NEAR(angles("Top").y, 5, 0.01);
  EXPECT_NEAR(angles("Smooth").z, 44, 0.01);
  EXPECT_NEAR(engine::Repeat(angles("Stepped").z, 360), 330, 0.01);
}

TEST_F(Widgets, ColourShiftsWrapAndReachTheMaterial) {
  Load("- {name: Text, Label: {}, UIHSV: {alpha: 0.8, value: 99}}");
  auto& shift = Get<UIHSV>("Text");
  shift.ChangeHue(-390);
  shift.ChangeSatulation(100.5F);
  shift.ChangeValue(3);
  shift.ChangeAlpha(0.5F);
  Step();
  const engine::Material& material = Get<engine::Label>("Text").Material();
  EXPECT_EQ(material.Shader(), "Custom/HsvUI");
  // Hue loses a full turn, from -390 to -30. Saturation and value wrap at 100, so 99 + 3 becomes
  // 2. Alpha is simply added, 0.8 + 0.5, and may pass 1.
  EXPECT_FLOAT_EQ(material.GetFloat("_Hue"), -30);
  EXPECT_FLOAT_EQ(material.GetFloat("_Sat"), 0.5F);
  EXPECT_FLOAT_EQ(material.GetFloat("_Val"), 2);
  EXPECT_FLOAT_EQ(material.GetColor("_Color").a, 1.3F);
}

TEST_F(Widgets, LabelsShowTheFrameRateAndTheVersion) {
  // A power of two, which floats hold exactly, so the rate comes out as 1,024.00. The label stays
  // empty at 0.45 s and is filled by 0.55 s.
  frameSeconds = 1.0F / 1024;
  Load(R"(
- {name: Rate, Label: {}, DisplayFPS: {}}
- {name: Version, active: false, Label: {}, BuildNumberView: {}})");
  Shared<engine::Device>().version = "1.2.0";
  Shared<engine::Device>().buildNumber = "45";
  Find("Version").SetActive(true);
  Wait(0.45F);
  EXPECT_EQ(Get<engine::Label>("Rate").Text(), "");
  Wait(0.1F);
  EXPECT_EQ(Get<engine::Label>("Rate").Text(), "fps:1,024.00");
  EXPECT_EQ(Get<engine::Label>("Version").Text(), "1.2.0 (45)");
}

TEST_F(Widgets, MissingPartsAreReportedOnce) {
  Load(R"(
- {name: NoButton, ButtonInteractableAnimatorSync: {}}
- {name: NoAnimator, Button: {onClick: {call: ParticleTrigger.PlayParticle}}, ButtonInteractableAnimatorSync: {},
   ParticleTrigger: {}})");
  Get<engine::Button>("NoAnimator").Click();
  // Several frames pass so that a report repeated on each frame would raise the counts.
  Step(3);
  EXPECT_EQ(log.TakeErrors().size(), 2U);
  EXPECT_EQ(log.Count("パーティクルシステム"), 1);
}

}  // namespace
}  // namespace game
