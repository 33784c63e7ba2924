/*
 * Draws small scenes through a UiPass into an offscreen picture and judges the pixels and draw
 * counts that come back. A test loads its objects with Show or Load, and Draw then gathers, keeps
 * and draws in that order. At and Inked read the copy of the picture that was taken last, so a
 * change to the scene shows in them only after another Draw. The count is emptied in each Draw and
 * so covers a single frame.
 */
#include "host/ui/ui_pass.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/ground/hollow.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "host/offscreen.h"
#include "host/ui/kept_graphics.h"
#include "support/pixels.h"
#include "support/scene_test.h"

namespace host {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class DrawingUi : public test::SceneTest {
 protected:
  /// Draws `children` on a screen canvas.
  void Show(const std::string& children) {
    Load("- {name: Ui, Canvas: {}, children: [" + children + "]}");
    Draw();
  }

  void Draw() {
    count = {};
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    pass.Gather();
    // Takes the same count as the drawing, so calls that fill kept pictures show up in the frame
    // that makes them.
    pass.Keep(count);
    pass.Draw(count);
    ASSERT_EQ(glGetError(), GL_NO_ERROR);
    pixels = offscreen.Pixels();
  }

  /// The colour at a point measured from the middle of the screen.
  std::string At(int x, int y) const {
    // Rows run from the top down while y points up: (0, 0) is row 479, column 270, the pixel just
    // above and right of the exact middle.
    const std::uint8_t* pixel = &pixels[4 * ((kHeight / 2 - 1 - y) * kWidth + kWidth / 2 + x)];
    return fmt::format("{:02X}{:02X}{:02X}", pixel[0], pixel[1], pixel[2]);
  }

  /// Around all that has any red in it, measured from the middle of the screen.
  Rect Inked() const {
    // Both corners start beyond the screen on the wrong side, so the first inked pixel sets them.
    Vec2 low(kHeight);
    Vec2 high(-kHeight);
    for (int index = 0; index < kWidth * kHeight; ++index) {
      if (pixels[4 * index] < 128) continue;
      const Vec2 point(index % kWidth - kWidth / 2, kHeight / 2 - 1 - index / kWidth);
      low = glm::min(low, point);
      // A pixel reaches one unit up and right of its corner, so a lone one at (0, 0) gives {0, 0,
      // 1, 1}.
      high = glm::max(high, point + 1.0F);
    }
    return Rect::Between(low, high);
  }

  // Declared before the pass, so it is built first and destroyed last.
  Offscreen offscreen{kWidth, kHeight};
  UiPass pass{content};
  gl::DrawCount count;
  std::vector<std::uint8_t> pixels;
};

TEST_F(DrawingUi, ABoxShowsItsFilledShare) {
  // The box spans -100 to 100. A quarter fill keeps 50 of its 200 from the left, and a radial fill
  // runs clockwise from the top: a quarter is the upper right, a half the whole right side.
  // Rounded corners leave the bounds as they are.
  const std::pair<const char*, Rect> cases[] = {
      {"fill: 1, radius: 30", {-100, -100, 200, 200}},      {"fill: 0.25", {-100, -100, 50, 200}},
      {"fill: 0.5, fillFrom: top", {-100, 0, 200, 100}},    {"fill: 0.25, fillFrom: radial", {0, 0, 100, 100}},
      {"fill: 0.5, fillFrom: radial", {0, -100, 100, 200}},
  };
  for (const auto& [fields, expected] : cases) {
    Show(fmt::format("{{name: Box, UiRect: {{size: 200}}, Image: {{{}}}}}", fields));
    EXPECT_EQ(Inked(), expected) << fields;
  }
  // The child is five times as wide as its window, so only clipping can bring the ink down to 40.
  Show("{name: Window, UiRect: {size: 40, clips: true}, children: [{name: Box, UiRect: {size: 200}, Image: {}}]}");
  EXPECT_EQ(Inked(), (Rect{-20, -20, 40, 40}));
}

TEST_F(DrawingUi, BatchingKeepsTheOrderAndFewCalls) {
  Show(R"(
    {name: Row, template: ui/pill, set: {icon: gem, text: "12"}, position: [-190, -400, 0], repeat: {count: 12, step: [0, 70, 0]}},
    {name: Under, UiRect: {size: 100}, Image: {icon: heart}, Label: {text: WWW, color: "#FFFFFF"}},
    {name: Cover, UiRect: {size: 110}, Image: {color: "#0000FF"}})");
  // This row crosses the icon and the white letters of Under, from -50 to 49, and lies within
  // Cover, from -55 to 54. A batch that drew letters or icons after the later box would show
  // through here.
  for (int x = -50; x <= 50; ++x) ASSERT_EQ(At(x, 0), "0000FF");
  EXPECT_EQ(count.calls, 3);
}

TEST_F(DrawingUi, WhatStandsStillIsLaidBackFromAKeptPictureAsItWasDrawn) {
  Show(R"(
    {name: Pill, UiRect: {size: [220, 60]}, Image: {radius: 30, border: 3, shadow: 4, color: "#FFF4DC"}},
    {name: Text, UiRect: {size: [200, 60]}, Label: {text: "12", icon: gem, outline: 2, color: "#4A2A12"}},
    {name: Glass, UiRect: {size: 120}, position: [0, 150, 0], Image: {icon: heart, color: "#FFFFFF80"}})");
  const std::vector<std::uint8_t> live = pixels;
  const int liveCalls = count.calls;
  // Show has drawn frame 1, so counting starts at 2. With kStillFrames at 5, say, frames 2 to 4
  // must still be live and the fifth is the first to be kept.
  for (int frame = 2; frame < KeptGraphics::kStillFrames; ++frame) {
    Draw();
    ASSERT_EQ(count.calls, liveCalls) << "kept too soon, in frame " << frame;
  }
  Draw();
  EXPECT_EQ(count.calls, 3) << "the pictures' boxes and marks, then one call for all of them";
  EXPECT_LE(test::LargestChange(pixels, live), 2);
  Draw();
  EXPECT_EQ(count.calls, 1);
  // Two quads: one picture holds the pill and its text, the other the glass.
  EXPECT_EQ(count.triangles, 4) << "the text lies within its box and is kept with it";
  EXPECT_LE(test::LargestChange(pixels, live), 2);

  // What changes is drawn as it now is, at once.
  Get<engine::Label>("Ui/Text").SetText("345");
  Draw();
  const std::vector<std::uint8_t> kept = pixels;
  // A new pass that is not asked to keep anything draws live, which makes it the measure for the
  // mixed frame above. It reuses the viewport and clear colour that Draw has set.
  UiPass fresh(content);
  count = {};
  glClear(GL_COLOR_BUFFER_BIT);
  fresh.Gather();
  fresh.Draw(count);
  pixels = offscreen.Pixels();
  EXPECT_LE(test::LargestChange(pixels, kept), 2);
  // Shows that the new text did reach the screen, since a stale kept picture would match the old
  // one.
  EXPECT_GT(test::LargestChange(pixels, live), 100);
}

TEST_F(DrawingUi, FiguresGoBetweenOnlyWhereTheyOverlapWhatComesBefore) {
  Show("{name: Box, UiRect: {size: 100}, Image: {color: '#0000FF'}}");
  // The area of the figures is in pixels from the bottom left, so the middle is (270, 480).
  const Vec2 middle(kWidth / 2, kHeight / 2);
  const Rect overBox = Rect::Around(middle, Vec2(10));
  EXPECT_FALSE(
      pass.Gather({UiPass::Part::Screen, UiPass::Part::Figures}, Rect::Around(middle + Vec2(0, 150), Vec2(10))));
  // The figures overlap the box here, but it comes after them, so nothing has to be drawn beneath
  // them.
  EXPECT_FALSE(pass.Gather({UiPass::Part::Figures, UiPass::Part::Screen}, overBox));

  ASSERT_TRUE(pass.Gather({UiPass::Part::Screen, UiPass::Part::Figures}, overBox));
  int drawn = 0;
  count = {};
  pass.Draw(count, [&] {
    ++drawn;
    // The scissor limits glClear, which the viewport does not. It is switched off again so that
    // later clears reach the whole picture.
    glEnable(GL_SCISSOR_TEST);
    glScissor(kWidth / 2 - 5, kHeight / 2 - 5, 10, 10);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  });
  pixels = offscreen.Pixels();
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(count.calls, 1);
  EXPECT_EQ(At(0, 0), "FF0000");
  EXPECT_EQ(At(30, 0), "0000FF");
}

TEST_F(DrawingUi, AnyTextStaysInsideItsRectangle) {
  for (const bool isWrapped : {false, true}) {
    Show(fmt::format("{{name: Text, UiRect: {{size: [200, 80]}}, Label: {{size: 60, color: '#FFFFFF', wrap: {}}}}}",
                     isWrapped));
    // The longest int, a long sentence, forced line breaks and bytes that are not valid UTF-8.
    for (const char* text :
         {"-2147483648", "The colony has dug its way into a new room", "A\nB\nC", "\xFF\xE2 \xE8\x9F\xBB"}) {
      Get<engine::Label>("Ui/Text").SetText(text);
      Draw();
      const Rect ink = Inked();
      // The rectangle spans -100 to 100 by -40 to 40, with one pixel to spare on each side.
      EXPECT_TRUE(Rect({-101, -41, 202, 82}).Contains(ink.Min()) && Rect({-101, -41, 202, 82}).Contains(ink.Max()))
          << text;
      // Without this, a label that shrank its text to almost nothing would pass.
      EXPECT_TRUE(ink.width > 100 || ink.height > 60) << text << " shrank too far";
    }
  }
}

TEST_F(DrawingUi, TheHsvMaterialShiftsColours) {
  Show("{name: Box, Image: {color: '#FF0000'}}");
  // A reference to the image's own material, so the assignment and the later settings act on what
  // is drawn.
  engine::Material& material = Get<engine::Image>("Ui/Box").Material();
  material = engine::Material(engine::Material::kHsvShader);
  Draw();
  EXPECT_EQ(At(0, 0), "FF0000");

  material.SetFloat("_Hue", 120);
  material.SetFloat("_Val", 0.8F);
  material.SetColor("_Color", {1, 1, 1, 0.5F});
  Draw();
  // Red turned by 120 degrees is green, and 255 * 0.8 * 0.5 over black is 102, or 66 in hex.
  EXPECT_EQ(At(0, 0), "006600");

  material.SetFloat("_Sat", -1);
  Draw();
  EXPECT_EQ(At(0, 0), "3C3C3C");
}

TEST_F(DrawingUi, IconsStillShowAfterTheyHaveFilledTheAtlas) {
  Show("{name: Icon, UiRect: {size: 800}, Image: {icon: heart}}");
  // The first icon comes back last, after the others have taken their turn.
  for (const char* icon : {"egg", "star", "crown", "food", "heart"}) {
    Get<engine::Image>("Ui/Icon").SetIcon({icon});
    Draw();
    EXPECT_NE(At(0, 0), "000000") << icon;
  }
}

TEST_F(DrawingUi, AWorldCanvasIsSkippedWhileBuriedOrFarAway) {
  Load(R"(
- {name: Camera, position: [0, 40, -10], Camera: {}}
- {template: ground}
- {name: Room, position: [1, 0, -10], Hollow: {size: 3, covered: true}}
- {name: Gauge, position: [1, 0, -10], rotation: [0, 70, 0], Canvas: {space: world, size: [72, 20]}, Image: {}}
- {name: Far, position: [40, 0, -10], Canvas: {space: world}, Image: {}}
)");
  Draw();
  EXPECT_EQ(count.triangles, 0);

  Get<engine::Hollow>("Room").Uncover();
  Wait(2);
  Draw();
  // One quad: the uncovered gauge is drawn, while the far canvas is still skipped.
  EXPECT_EQ(count.triangles, 2);
  // The gauge lies one unit right of the camera, which is 72 pixels here, and keeps its upright 72
  // by 20 despite its rotation.
  EXPECT_EQ(Inked(), (Rect{36, -10, 72, 20}));
}

}  // namespace
}  // namespace host
