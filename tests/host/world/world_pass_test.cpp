#include "engine/camera/camera.h"
#include "engine/core/device.h"
#include "engine/ground/hollow.h"
#include "host/offscreen.h"
#include "host/renderer.h"
#include "host/world/still_plan.h"
#include "support/scene_test.h"

namespace host {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const glm::ivec3 kRed{255, 0, 0};
const glm::ivec3 kBlue{0, 0, 255};

class WorldPicture : public test::SceneTest {
 protected:
  WorldPicture() {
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
    const int index = ((kHeight - 1 - pixel.y) * kWidth + pixel.x) * 4;
    return {pixels.at(index), pixels.at(index + 1), pixels.at(index + 2)};
  }

  bool IsFloorAt(float x, float z) { return ColorAt(x, z).g > 150; }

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
  LoadWorld(nest);
  EXPECT_TRUE(IsFloorAt(0, -2));
  EXPECT_FALSE(IsFloorAt(0, -5));
  EXPECT_NE(ColorAt(0.8F, -6), kRed);
  EXPECT_EQ(ColorAt(-0.8F, -6), kRed);

  Get<engine::Hollow>("Room").Uncover();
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
  const gl::DrawCount direct = renderer.Draw();
  const std::vector<std::uint8_t> drawn = offscreen.Pixels();
  const gl::DrawCount kept = Settle();
  EXPECT_EQ(offscreen.Pixels(), drawn);
  EXPECT_LT(kept.triangles, direct.triangles);
  EXPECT_LE(kept.calls, direct.calls);

  Find("Dot").SetPosition({0, 0, -3});
  EXPECT_EQ(ColorAt(0, -3), kRed);
  EXPECT_NE(ColorAt(0, -1), kRed);

  Settle();
  Get<engine::Hollow>("Room").Uncover();
  Wait(2);
  EXPECT_TRUE(IsFloorAt(0, -5));
  Settle();
  EXPECT_TRUE(IsFloorAt(0, -5));
  EXPECT_EQ(ColorAt(0, -3), kRed);

  engine::Shared<engine::Screen>().Resize({kWidth, kHeight / 2});
  renderer.Draw();
  const std::vector<std::uint8_t> resized = offscreen.Pixels();
  EXPECT_NE(resized, drawn);
  Settle();
  EXPECT_EQ(offscreen.Pixels(), resized);
}

TEST_F(WorldPicture, WhatIsHigherIsLiftedAndInFrontAndWhatIsLowerStandsOnTheLine) {
  LoadWorld(R"(
- {name: Carried, position: [0, 2, -3], ModelView: {model: dot, colors: {fill: "#0000FF"}}}
- {name: Below, position: [0, 0, -2.1], ModelView: {model: dot, scale: 3}}
- {name: Insect, position: [4, -1, 0], ModelView: {model: dot}}
)");
  EXPECT_EQ(ColorAt(0, -2.1F), kBlue);
  EXPECT_EQ(ColorAt(0.2F, -2.1F), kRed);
  EXPECT_EQ(ColorAt(4.07F, 0), kRed);
  EXPECT_EQ(ColorAt(4, -0.07F), kRed);
}

TEST_F(WorldPicture, ACrowdStaysWithinTheBudgetAndCostsNothingOutOfView) {
  LoadWorld("");
  const gl::DrawCount empty = renderer.Draw();
  LoadWorld(R"(
- name: Crowd
  children:
    - {name: Ant, repeat: {count: 40, step: [0.1, 0, -0.1]}, ModelView: {model: ant_fighter}, Animator: {controller: ant}}
    - {name: Load, repeat: {count: 800, step: [0.005, 0, -0.005]}, ModelView: {model: food}}
)");
  const gl::DrawCount crowded = renderer.Draw();
  EXPECT_GT(crowded.triangles, empty.triangles);
  EXPECT_LE(crowded.triangles, 60000);
  EXPECT_EQ(crowded.calls, empty.calls);

  Find("Crowd").SetPosition({20, 0, 0});
  EXPECT_EQ(renderer.Draw().triangles, empty.triangles);
}

}  // namespace
}  // namespace host
