/*
 * Builds small canvases from YAML text and checks where their rectangles land on the screen, in
 * pixels counted from the bottom left corner. The expected numbers rest on a reference of 540 by
 * 960 that is scaled to fit the window, so a test that resizes the window changes the scale as
 * well. The cases go from anchors and window shapes to world and local positions, then to grids
 * that arrange their cells, and end with content that must be refused.
 */
#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class Layout : public test::SceneTest {
 protected:
  // Adds the distance between the two minimum corners to the distance between the two sizes, so
  // one small tolerance covers place and extent together.
  static void ExpectOnScreen(const std::string& path, Rect expected) {
    const Rect actual = Get<UiRect>(path).ScreenRect();
    EXPECT_LT(glm::distance(actual.Min(), expected.Min()) + glm::distance(actual.Size(), expected.Size()), 0.01F)
        << fmt::format("{} is at {}, {} and {} by {}", path, actual.x, actual.y, actual.width, actual.height);
  }
};

TEST_F(Layout, AnchorsPlaceARectangleInItsParent) {
  // In a window of 540 by 960, top-left with a margin of 16 gives y = 960 - 16 - 60 = 884. Two
  // margins are horizontal and vertical; four are left, right, top and bottom, so the stretched
  // box is 540 - 1 - 2 = 537 wide and 960 - 3 - 4 = 953 high, and its size of 77 has no effect.
  const std::pair<const char*, Rect> cases[] = {
      {"size: [100, 60]", {220, 450, 100, 60}},
      {"anchor: top-left, size: [100, 60], margin: 16", {16, 884, 100, 60}},
      {"anchor: bottom-right, size: 50, position: [-10, 20]", {480, 20, 50, 50}},
      {"anchor: top, pivot: 0.5, size: 40", {250, 940, 40, 40}},
      {"anchor: stretch, size: 77, margin: [1, 2, 3, 4]", {1, 4, 537, 953}},
      {"anchor: stretch-top, size: 80, margin: [20, 10]", {20, 870, 500, 80}},
      {"anchor: stretch-right, size: 30", {510, 0, 30, 960}},
      {"anchor: [0.5, 0, 1, 0.25]", {270, 0, 270, 240}},
  };
  for (const auto& [fields, expected] : cases) {
    SCOPED_TRACE(fields);
    // Doubled braces come out as single ones, and the innermost pair takes the fields.
    Load(fmt::format("- {{name: Ui, Canvas: {{}}, children: [{{name: Box, UiRect: {{{}}}}}]}}", fields));
    ExpectOnScreen("Ui/Box", expected);
  }
}

TEST_F(Layout, TheReferenceFitsEveryWindowEvenOnACanvasThatNeverWoke) {
  Load(R"(
- name: Ui
  active: false
  Canvas: {}
  children:
    - {name: Reference, UiRect: {size: [540, 960]}}
    - {name: Group, children: [{name: Corner, UiRect: {anchor: top-right, size: 100}}]}
)");
  // The width is the tighter side, with a scale of 270 / 540 = 0.5. The reference becomes 480 high
  // and leaves 75 above and below, while the corner hangs on the whole canvas: 630 - 50 = 580.
  // Group has no rectangle of its own and does not get in the way.
  Shared<Screen>().Resize({270, 630});
  ExpectOnScreen("Ui/Reference", {0, 75, 270, 480});
  ExpectOnScreen("Ui/Group/Corner", {220, 580, 50, 50});

  // Now the height decides: 1920 / 960 = 2, which leaves (3000 - 1080) / 2 = 960 on either side.
  Shared<Screen>().Resize({3000, 1920});
  ExpectOnScreen("Ui/Reference", {960, 0, 1080, 1920});
  ExpectOnScreen("Ui/Group/Corner", {2800, 1720, 200, 200});
}

TEST_F(Layout, AnObjectIsPlacedInPixelsAndFollowsANewParent) {
  Load(R"(
- name: Ui
  Canvas: {}
  children:
    - {name: Hand, UiRect: {anchor: bottom-left, pivot: 0.5, size: 10}}
    - {name: Tab, UiRect: {anchor: top-left, size: 100}}
)");
  Shared<Screen>().Resize({1080, 1920});
  SceneObject& hand = Find("Ui/Hand");
  // The scale is 2 here, so a size of 10 covers 20 pixels around the given point, and the anchored
  // position is half the pixel position.
  hand.SetPosition({100, 200, 0});
  ExpectOnScreen("Ui/Hand", {90, 190, 20, 20});
  EXPECT_EQ(hand.Get<UiRect>()->AnchoredPosition(), Vec2(50, 100));

  hand.SetParent(&Find("Ui/Tab"));
  ExpectOnScreen("Ui/Tab/Hand", {90, 190, 20, 20});
  // A local position counts from the parent's pivot, here Tab's top left corner. At 540 by 1200
  // the scale is 1, which puts the centre at (50, 1200 - 50) and the lower left corner at (45,
  // 1145).
  hand.SetLocalPosition({50, -50, 0});
  Shared<Screen>().Resize({540, 1200});
  ExpectOnScreen("Ui/Tab/Hand", {45, 1145, 10, 10});

  // The same (50, -50) now counts from the canvas's centre at (270, 600), so the hand jumps to a
  // centre of (320, 550). A plain SetParent would have kept it in place.
  hand.SetParent(&Find("Ui"), Keep::LocalPlacement);
  ExpectOnScreen("Ui/Hand", {315, 545, 10, 10});
}

TEST_F(Layout, AGridFollowsItsChildrenAndSizesItsRectangle) {
  Load(R"(
- name: Ui
  Canvas: {}
  children:
    - name: Grid
      UiRect: {anchor: top-left, size: 500}
      GridLayout: {cellSize: [150, 100], spacing: 20, padding: 10, align: top-left}
      SizeFitter: {}
      children: [{name: Cell, UiRect: {}, repeat: {count: 3}}]
- {name: Pooled, active: false, UiRect: {anchor: top-right}}
)");
  // Two cells fit side by side, since three would need 10 + 3 * 150 + 2 * 20 + 10 = 510 of the
  // 500. Two rows make the fitted height 10 + 100 + 20 + 100 + 10 = 240.
  ExpectOnScreen("Ui/Grid", {0, 720, 500, 240});
  ExpectOnScreen("Ui/Grid/Cell2", {180, 850, 150, 100});
  ExpectOnScreen("Ui/Grid/Cell3", {10, 730, 150, 100});

  // An inactive cell gives up its slot: Cell3 moves up to the second one, and a single row needs
  // only 120.
  Find("Ui/Grid/Cell1").SetActive(false);
  Step();
  ExpectOnScreen("Ui/Grid", {0, 840, 500, 120});
  ExpectOnScreen("Ui/Grid/Cell3", {180, 850, 150, 100});

  SceneObject& borrowed = Find("Ui/Grid/Cell3");
  // The cell leaves, is moved and comes back. The grid has to lay it out anew instead of keeping
  // the place it came with.
  borrowed.SetParent(nullptr);
  borrowed.SetPosition({0, 0, 0});
  borrowed.SetParent(&Find("Ui/Grid"));
  Step();
  ExpectOnScreen("Ui/Grid/Cell3", {180, 850, 150, 100});

  // The canvas is off, and Arrange is called directly instead of through a step. Pooled is the
  // third active cell and so opens the second row, whatever its own anchor says.
  Find("Ui").SetActive(false);
  Find("Pooled").SetParent(&Find("Ui/Grid"));
  Find("Ui/Grid/Pooled").SetActive(true);
  Get<GridLayout>("Ui/Grid").Arrange();
  ExpectOnScreen("Ui/Grid/Pooled", {10, 730, 150, 100});
}

TEST_F(Layout, MistakesInContentStopTheLoad) {
  // Every entry is the only object of its scene, so one mistake cannot hide behind another. The
  // last one names its own object as the content to scroll.
  for (const char* components : {"Canvas: {}, UiRect: {}", "Image: {icon: unheard_of}", "UiRect: {anchor: middle}",
                                 "GridLayout: {cellSize: 10}", "UiRect: {}, ScrollRect: {content: .}"}) {
    EXPECT_THROW(Load(fmt::format("- {{name: Ui, {}}}", components)), ContentError) << components;
  }
}

}  // namespace
}  // namespace engine
