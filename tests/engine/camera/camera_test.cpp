/*
 * Checks the conversion between screen and world, the rig that follows a target, and the blending
 * between virtual cameras. The scene starts with only the Follow camera active; switching the
 * others on and off decides which one the main camera heads for.
 */
#include "engine/camera/camera.h"

#include "engine/camera/follow_rig.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class CameraTest : public test::SceneTest {
 protected:
  void SetUp() override {
    Load(R"(
- {name: Ant, position: [5, 0, -9]}
- {name: Main, Camera: {}}
- {name: Follow, VirtualCamera: {}, FollowRig: {target: /Ant}}
- {name: Left, active: false, position: [-20, 30, 0], VirtualCamera: {}}
- {name: Right, active: false, position: [20, 30, 0], VirtualCamera: {}}
- {name: Chase, active: false, VirtualCamera: {}, FollowRig: {target: /Ant, offset: [1, 20, 0]}}
)");
  }

  static Vec3 Eye() { return Camera::Main()->Position(); }
  static Vec2 AntOnScreen() {
    return Camera::Main()->ScreenToViewport(Camera::Main()->WorldToScreen(Find("Ant").Position()));
  }
};

TEST(Viewpoint, HoldsTheStandardViewOnEveryScreenAndZoomsWithHeight) {
  const struct {
    Vec2 screen;
    float height;
    // At height 40 at least 7.5 by 13.333 stays visible. A narrower screen keeps the width and
    // gains height (7.5 * 2100 / 900 = 17.5); a wider one keeps the height (13.333 * 600 / 800 =
    // 10).
    Vec2 view;
  } cases[] = {{{540, 960}, 40, {7.5, 13.333}},
               {{900, 2100}, 40, {7.5, 17.5}},
               {{600, 800}, 40, {10, 13.333}},
               {{1920, 1080}, 40, {23.704, 13.333}},
               {{540, 960}, 80, {15, 26.667}}};
  for (const auto& row : cases) {
    const Rect area = Viewpoint{{0, row.height, 0}, row.screen}.VisibleArea();
    EXPECT_LT(glm::distance(area.Size(), row.view), 0.01F) << row.screen.x << " at " << row.height;
  }
}

TEST(Viewpoint, RightIsXAndUpIsZ) {
  const Viewpoint view{{3, 40, -5}, {540, 960}};
  const Vec2 pixel{500, 700};
  const Vec3 point = view.ScreenToWorld(pixel, 25);
  EXPECT_GT(point.x, 3);
  // The depth of 25 is measured down from the eye at 40.
  EXPECT_EQ(point.y, 15);
  EXPECT_GT(point.z, -5);
  EXPECT_LT(glm::distance(view.WorldToScreen(point), pixel), 0.01F);
}

TEST_F(CameraTest, StartsOnItsTargetAndEasesAfterItEvenInsideTheDeadZone) {
  EXPECT_EQ(Eye(), Vec3(5, 40, -9));

  Get<FollowRig>("Follow").SetScreenPosition({0.5F, 0.4F});
  Find("Ant").SetPosition({6, 0, -9});
  Step();
  EXPECT_GT(Eye().x, 5);
  EXPECT_LT(Eye().x, 5.2F);
  Wait(3);
  EXPECT_LT(glm::distance(AntOnScreen(), Vec2(0.5F, 0.4F)), 0.001F);
}

TEST_F(CameraTest, TheTargetNeverLeavesTheDeadZoneAndTheHeightAppliesAtOnce) {
  FollowRig& rig = Get<FollowRig>("Follow");
  rig.SetDeadZone({0.8F, 0.6F});
  rig.SetOffset({0, 70, 0});
  Find("Ant").SetPosition({100, 0, -100});
  Step();
  EXPECT_EQ(Eye().y, 70);
  // A centred zone of 0.8 by 0.6 ends at 0.5 + 0.4 = 0.9 and 0.5 - 0.3 = 0.2. The ant leaps right
  // and down, so it is held at that corner.
  EXPECT_LT(glm::distance(AntOnScreen(), Vec2(0.9F, 0.2F)), 0.001F);
}

TEST_F(CameraTest, TheLatestCameraWinsAndEveryChangeIsBlended) {
  // Returns whether the eye is at the goal after the given frames, and checks on the way that no
  // frame moves it by 1.2 or more.
  const auto arrivesWithoutAJump = [this](Vec3 goal, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      const Vec3 before = Eye();
      Step();
      EXPECT_LT(glm::distance(Eye(), before), 1.2F);
    }
    return glm::distance(Eye(), goal) < 0.001F;
  };
  Find("Left").SetActive(true);
  EXPECT_FALSE(arrivesWithoutAJump({-20, 30, 0}, 40));
  // Left's blend is still under way after 40 frames, so this one has to start from wherever the
  // eye is.
  Find("Right").SetActive(true);
  EXPECT_TRUE(arrivesWithoutAJump({20, 30, 0}, 61));
  // Left is no longer the latest, so losing it must not move the eye.
  Find("Left").SetActive(false);
  EXPECT_TRUE(arrivesWithoutAJump({20, 30, 0}, 10));
  Find("Chase").SetActive(true);
  EXPECT_TRUE(arrivesWithoutAJump({6, 20, -9}, 61));
  Find("Chase").Destroy();
  Find("Right").SetActive(false);
  EXPECT_TRUE(arrivesWithoutAJump({5, 40, -9}, 63));
}

}  // namespace
}  // namespace engine
