/*
 * Draws whole scenes with the Renderer and reads single pixels or the bounds of red things from
 * the offscreen picture. LoadWorld puts a ground and a camera under each scene, and models and
 * canvases in pure red or blue mark what ended up where. ColorAt, IsFloorAt and RedPixels each
 * draw a frame of their own, so a check shows the scene as it is at that moment and also moves the
 * renderer one frame on. Settle repeats the frame until still things come from kept pictures.
 */
#include <fmt/core.h>

#include <span>

#include "engine/camera/camera.h"
#include "engine/core/device.h"
#include "engine/ground/hollow.h"
#include "host/offscreen.h"
#include "host/renderer.h"
#include "host/ui/sign_layout.h"
#include "host/world/still_plan.h"
#include "support/pixels.h"
#include "support/scene_test.h"

namespace host {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const glm::ivec3 kRed{255, 0, 0};
const glm::ivec3 kBlue{0, 0, 255};

using engine::Vec2;

class WorldPicture : public test::SceneTest {
 protected:
  WorldPicture() {
    // A ball of radius 0.2 without shading, so its colour comes out exact and can be compared with
    // kRed or kBlue.
    content.Override("models/dot.yaml", "{colors: {fill: '#FF0000'}, shapes: [{ball: 0.2, color: fill, shade: 0}]}");
  }

  void LoadWorld(const std::string& objects) {
    Load("- {template: ground}\n- {name: Eye, position: [1, 40, -3], Camera: {}}\n" + objects);
  }

  /// Draws a frame, and gives its colour over a point of the plane y = 0.
  glm::ivec3 ColorAt(float x, float z) {
    renderer.Draw();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    const glm::ivec2 pixel(engine::Camera::Main()->WorldToScreen({x, 0, z}));
    const std::vector<std::uint8_t> pixels = offscreen.Pixels();
    // Screen points count from the bottom and the picture's rows from the top, so y = 0 is row
    // 959.
    const int index = ((kHeight - 1 - pixel.y) * kWidth + pixel.x) * 4;
    return {pixels.at(index), pixels.at(index + 1), pixels.at(index + 2)};
  }

  // Green tells the bright floor of an open hollow from the soil around it.
  bool IsFloorAt(float x, float z) { return ColorAt(x, z).g > 150; }

  /// Draws a frame, and gives the pixels around all that is pure red, from the bottom left of the screen.
  engine::Rect RedPixels(std::span<const engine::Rect> drawnOver = {}) {
    renderer.Draw(drawnOver);
    const std::vector<std::uint8_t> pixels = offscreen.Pixels();
    Vec2 low(kWidth + kHeight);
    Vec2 high(0);
    for (int index = 0; index < kWidth * kHeight; ++index) {
      // Blended edge pixels are left out, so the bounds may fall just short of the true edge.
      // Checks of positions allow a pixel for that.
      if (pixels[4 * index] < 250 || pixels[4 * index + 1] > 5 || pixels[4 * index + 2] > 5) continue;
      const Vec2 point(index % kWidth, kHeight - 1 - index / kWidth);
      low = glm::min(low, point);
      high = glm::max(high, point + 1.0F);
    }
    // Without any red, high stays at 0 and below low, which gives an empty rectangle.
    return high.x > low.x ? engine::Rect::Between(low, high) : engine::Rect{};
  }

  /// Draws the same frame until what stands still in it is drawn from the kept picture.
  gl::DrawCount Settle() {
    for (int frame = 0; frame < 2 * StillPlan::kSettleFrames; ++frame) renderer.Draw();
    return renderer.Draw();
  }

  Offscreen offscreen{kWidth, kHeight};
  Renderer renderer{content};
};

TEST_F(WorldPicture, ACoveredRoomOpensFromItsTunnelAndShowsWhatStandsInIt) {
  const std::string nest = R"(
- {name: Shaft, Hollow: {points: [[0, 0.1], [0, -4]], radius: 0.45}}
- {name: Room, position: [0, 0, -6], Hollow: {size: [3, 4], covered: true}}
- {name: Buried, position: [0.8, 0, -6], ModelView: {model: dot}}
- {name: Plug, position: [-0.8, 0, -6], ModelView: {model: dot, overSoil: true}}
)";
  // The room spans z from -8 to -4 and meets the shaft at -4. While it is covered, -5 is still
  // soil and the dot inside is hidden, but the one marked overSoil shows.
  LoadWorld(nest);
  EXPECT_TRUE(IsFloorAt(0, -2));
  EXPECT_FALSE(IsFloorAt(0, -5));
  EXPECT_NE(ColorAt(0.8F, -6), kRed);
  EXPECT_EQ(ColorAt(-0.8F, -6), kRed);

  Get<engine::Hollow>("Room").Uncover();
  // Partway through the opening, the end by the shaft is clear and the far end at -7.5 is not.
  Wait(0.3F);
  EXPECT_TRUE(IsFloorAt(0, -5));
  EXPECT_FALSE(IsFloorAt(0, -7.5F));
  Wait(1);
  EXPECT_TRUE(IsFloorAt(0, -7.5F));
  EXPECT_EQ(ColorAt(0.8F, -6), kRed);

  LoadWorld(nest);
  EXPECT_FALSE(IsFloorAt(0, -5)) << "a new run is drawn from its own nest";
}

TEST_F(WorldPicture, WhatStandsStillIsDrawnOnceAndAgainWhenItMovesARoomOpensOrTheScreenChanges) {
  LoadWorld(R"(
- {name: Shaft, Hollow: {points: [[0, 0.1], [0, -4]], radius: 0.45}}
- {name: Room, position: [0, 0, -6], Hollow: {size: [3, 4], covered: true}}
- {name: Dot, position: [0, 0, -1], ModelView: {model: dot}}
)");
  // The first frame is drawn directly and serves as the measure for the kept one, in pixels as
  // well as in cost.
  const gl::DrawCount direct = renderer.Draw();
  const std::vector<std::uint8_t> drawn = offscreen.Pixels();
  const gl::DrawCount kept = Settle();
  EXPECT_LE(test::LargestChange(offscreen.Pixels(), drawn), 2);
  EXPECT_LT(kept.triangles, direct.triangles);
  EXPECT_LE(kept.calls, direct.calls);

  Find("Dot").SetPosition({0, 0, -3});
  // The very next frame must show the dot in its new place and not in the old one, where a stale
  // picture would leave it.
  EXPECT_EQ(ColorAt(0, -3), kRed);
  EXPECT_NE(ColorAt(0, -1), kRed);

  Settle();
  Get<engine::Hollow>("Room").Uncover();
  Wait(2);
  EXPECT_TRUE(IsFloorAt(0, -5));
  // Checked both before and after settling, since the first frame may be drawn live and the later
  // ones from a new picture.
  Settle();
  EXPECT_TRUE(IsFloorAt(0, -5));
  EXPECT_EQ(ColorAt(0, -3), kRed);

  // Only the engine's screen shrinks. The offscreen picture keeps its size, so the two can still
  // be compared.
  engine::Shared<engine::Screen>().Resize({kWidth, kHeight / 2});
  renderer.Draw();
  const std::vector<std::uint8_t> resized = offscreen.Pixels();
  EXPECT_NE(resized, drawn);
  Settle();
  EXPECT_LE(test::LargestChange(offscreen.Pixels(), resized), 2);
}

TEST_F(WorldPicture, WhatStandsOnTheGroundIsDrawnAsAfreshAfterTheViewMovesOrTheScreenChanges) {
  LoadWorld("");
  Settle();
  // A view that has come to stand still again draws its pictures anew.
  const auto asAfresh = [&](const char* what) {
    Settle();
    const std::vector<std::uint8_t> drawn = offscreen.Pixels();
    // A renderer without any kept pictures draws the same scene over the first picture, which has
    // therefore been copied before.
    Renderer fresh{content};
    fresh.Draw();
    EXPECT_LE(test::LargestChange(offscreen.Pixels(), drawn), 2) << what;
  };
  Find("Eye").SetPosition({-1.5F, 40, -4});
  asAfresh("moved");
  engine::Shared<engine::Screen>().Resize({kWidth, kHeight / 2});
  asAfresh("resized");
}

TEST_F(WorldPicture, WhatIsHigherIsLiftedAndInFrontAndWhatIsLowerStandsOnTheLine) {
  LoadWorld(R"(
- {name: Carried, position: [0, 2, -3], ModelView: {model: dot, colors: {fill: "#0000FF"}}}
- {name: Below, position: [0, 0, -2.1], ModelView: {model: dot, scale: 3}}
- {name: Insect, position: [4, -1, 0], ModelView: {model: dot}}
)");
  // At a height of 2 the blue dot moves up the screen by about 0.9, from z = -3 to -2.1, right
  // over the larger red one. Its radius is 0.2, so red shows again beside it.
  EXPECT_EQ(ColorAt(0, -2.1F), kBlue);
  EXPECT_EQ(ColorAt(0.2F, -2.1F), kRed);
  // This dot is one unit below the ground but still appears at z = 0, with no shift down the
  // screen.
  EXPECT_EQ(ColorAt(4.07F, 0), kRed);
  EXPECT_EQ(ColorAt(4, -0.07F), kRed);
}

TEST_F(WorldPicture, WhatTheForegroundHoldsIsDrawnOverTheWorldAndItsCanvases) {
  // The argument fills in the ant's own fields. Both red things cover the middle: a dot of twice
  // the size that is set ahead, and a canvas.
  const auto load = [&](const char* foreground) {
    LoadWorld(fmt::format(R"(
- name: Player
  position: [0, 0, -3]
  children:
    - {{name: Ant, {}, children: [{{name: Body, ModelView: {{model: dot, colors: {{fill: "#0000FF"}}}}}}]}}
- {{name: Nearer, position: [0, 0, -3], ModelView: {{model: dot, scale: 2, ahead: 1}}}}
- {{name: Pill, position: [0.15, 0, -3], Canvas: {{space: world, size: 20}}, Image: {{color: "#FF0000"}}}}
)",
                          foreground));
  };
  load("Foreground: {}");
  EXPECT_EQ(ColorAt(0, -3), kBlue);
  EXPECT_EQ(ColorAt(0.05F, -3), kBlue) << "over a canvas in the world";
  EXPECT_EQ(ColorAt(0.25F, -3), kRed) << "what it leaves uncovered is drawn";

  load("Foreground: {}, active: false");
  EXPECT_EQ(ColorAt(0, -3), kRed);
  // The tag alone does not lift the ant over the rest.
  load("tag: Player");
  EXPECT_EQ(ColorAt(0, -3), kRed) << "the rest of the world keeps its order";
  EXPECT_EQ(ColorAt(0.05F, -3), kRed);
}

TEST_F(WorldPicture, ASignComesOutFromUnderTheHudAndInFromTheEdge) {
  const auto inked = [&](const char* sign, Vec2 pixel) {
    LoadWorld(fmt::format(R"(
- name: Hud
  Canvas: {{}}
  children:
    - {{name: Pill, UiRect: {{anchor: top, size: [200, 60], margin: 10}}, Image: {{color: "#0000FF"}}, SignBounds: {{}}}}
- {{name: Sign, Canvas: {{space: world, size: [60, 30], {}}}, Image: {{color: "#FF0000"}}}}
)",
                          sign));
    const engine::Rect area = engine::Camera::Main()->View().VisibleArea();
    // Goes from a pixel back to the ground: its share of the screen is the same share of the
    // visible area, whose y is the world's z.
    const Vec2 world = area.Min() + pixel / Vec2(kWidth, kHeight) * area.Size();
    Find("Sign").SetPosition({world.x, 0, world.y});
    return RedPixels();
  };
  const engine::Rect underHud = inked("sign: must", {270, 920});
  EXPECT_NEAR(underHud.Center().x, 270, 1);
  // The pill is 60 high with a margin of 10, so it spans 890 to 950. The sign's top must stop 6
  // below that, at 884.
  EXPECT_NEAR(underHud.Max().y, 890 - 6, 1) << "below the pill, a gap apart";
  const engine::Rect atEdge = inked("sign: must", {10, 500});
  // Centred on x = 10, a sign 60 wide would begin at -20, so it is pushed in until it begins at 6.
  // Its height on the screen stays.
  EXPECT_NEAR(atEdge.x, 6, 1);
  EXPECT_NEAR(atEdge.Center().y, 500, 1);
  // Left in place, the canvas lies wholly beneath the blue pill, so no red is seen.
  EXPECT_EQ(inked("overSoil: false", {270, 920}).width, 0) << "any other canvas is left where it is";
}

TEST_F(WorldPicture, ASignKeepsClearOfTheAntThatThePlayerSteersAndStaysBesideItsThing) {
  const auto inked = [&](const char* player) {
    LoadWorld(fmt::format(R"(
- name: Player
  position: [0, 0, -3]
  {}
  children: [{{name: Body, ModelView: {{model: dot, colors: {{fill: "#0000FF"}}}}}}]
- {{name: Sign, position: [0, 0, -3], Canvas: {{space: world, size: [30, 20], sign: must}}, Image: {{color: "#FF0000"}}}}
)",
                          player));
    return RedPixels();
  };
  const engine::Rect rest = inked("tag: Player");
  const engine::Camera& camera = *engine::Camera::Main();
  // The camera is read here, before the next call of inked loads another scene.
  const Vec2 middle(camera.WorldToScreen({0, 0, -3}));
  // Projects a point 0.2 beside the middle, the dot's own radius, to get that length in pixels.
  const float radius = Vec2(camera.WorldToScreen({0.2F, 0, -3})).x - middle.x;
  const engine::Rect player = engine::Rect::Between(middle - radius, middle + radius);
  EXPECT_NEAR(rest.Center().x, middle.x, 1) << "an ant that is not steered is drawn under the sign";
  const engine::Rect moved = inked("Foreground: {}");
  EXPECT_GT(host::Apart(moved, player), 0) << "off the steered ant";
  // Bounds the gap, so a sign that fled across the screen would fail.
  EXPECT_LE(host::Apart(moved, rest), 41) << "and beside where it stood";
}

TEST_F(WorldPicture, ASignKeepsOffWhatBlocksItAndWhatIsDrawnOverTheWorld) {
  // A count by an insect's body, twice its size, and a count under the debug panel's tab.
  const auto inked = [&](const char* body, std::span<const engine::Rect> drawnOver) {
    LoadWorld(fmt::format(R"(
- {{name: Body, position: [0, 0, -3], Canvas: {{space: world, size: [60, 40], {}}}}}
- {{name: Sign, position: [0, 0, -3], Canvas: {{space: world, size: [30, 20], sign: must}}, Image: {{color: "#FF0000"}}}}
)",
                          body));
    return RedPixels(drawnOver);
  };
  // With nothing to avoid, the sign stays where it stands, which gives the place that both cases
  // measure from.
  const engine::Rect rest = inked("sign: none", {});
  // The size of the sign itself, 30 by 20, which is the inner half of the body's 60 by 40 in each
  // direction.
  const engine::Rect body = engine::Rect::Around(rest.Center(), rest.Size());
  const engine::Rect tab = engine::Rect::Around(rest.Center(), Vec2(24, 28));
  const struct {
    const char* what;
    engine::Rect shown;
    engine::Rect keptOff;
  } cases[] = {
      {"an insect's body", inked("sign: block", {}), body},
      {"the debug panel's tab", inked("sign: none", std::span(&tab, 1)), tab},
  };
  for (const auto& [what, shown, keptOff] : cases) {
    EXPECT_GT(host::Apart(shown, keptOff), 0) << "off " << what;
    EXPECT_LE(host::Apart(shown, rest), 41) << "and beside where it stood by " << what;
  }
}

TEST_F(WorldPicture, ACrowdStaysWithinTheBudgetAndCostsNothingOutOfView) {
  // The first frame of a ground draws what stands on it into a picture as well.
  LoadWorld("");
  renderer.Draw();
  // Taken from the second frame, so that the cost of that first picture does not count.
  const gl::DrawCount empty = renderer.Draw();
  LoadWorld(R"(
- name: Crowd
  children:
    - {name: Ant, repeat: {count: 40, step: [0.1, 0, -0.1]}, ModelView: {model: ant_fighter}, Animator: {controller: ant}}
    - {name: Load, repeat: {count: 800, step: [0.005, 0, -0.005]}, ModelView: {model: food}}
)");
  renderer.Draw();
  const gl::DrawCount crowded = renderer.Draw();
  EXPECT_GT(crowded.triangles, empty.triangles);
  EXPECT_LE(crowded.triangles, 60000);
  // The 840 added objects must share the calls that the empty ground already needs.
  EXPECT_EQ(crowded.calls, empty.calls);

  // Moving the parent takes its children along, far out of view to the right, where they must not
  // add a triangle.
  Find("Crowd").SetPosition({20, 0, 0});
  EXPECT_EQ(renderer.Draw().triangles, empty.triangles);
}

}  // namespace
}  // namespace host
