/*
 * Checks the signed distance from points to the walls of oval, boxed, turned and tunnel-shaped
 * hollows, negative inside and positive outside, and the bounds of two of them.
 */
#include "engine/ground/hollow.h"

#include "support/scene_test.h"

namespace engine {
namespace {

using HollowTest = test::SceneTest;

TEST_F(HollowTest, DistanceIsSignedAndMeasuredInTheWorldAsItWasAtLoad) {
  Load(R"(
- name: Nest
  position: [10, 0, -10]
  children:
    - {name: Oval, Hollow: {size: [4, 2]}}
    - {name: Box, Hollow: {size: [4, 2], squareness: 1}}
    - {name: Turned, rotation: [0, 90, 0], scale: 2, Hollow: {size: [4, 2]}}
    - {name: Tunnel, position: [1, 0, 0], Hollow: {points: [[0, 0], [2, 0], [2, -3]], radius: 0.5}}
)");
  // Shrinking the parent after the load must change nothing: the expected values all belong to the
  // full size.
  Find("Nest").SetLocalScale(Vec3(0.1F));
  struct Case {
    const char* hollow;
    Vec2 point;
    float distance;
  };
  // Points are world x and z. Turned by 90 degrees and doubled, a size of 4 by 2 reaches 2 along x
  // and 4 along z, so x 13 is 3 - 2 = 1 outside. The tunnel's point at x 13.2 is 0.2 from its
  // axis, which gives 0.2 - 0.5 = -0.3.
  for (const Case& one : std::vector<Case>{{"Oval", {10, -10}, -1},
                                           {"Oval", {12.5F, -10}, 0.5F},
                                           {"Oval", {10, -10.8F}, -0.2F},
                                           {"Box", {11.4F, -9.1F}, -0.1F},
                                           {"Turned", {10, -14}, 0},
                                           {"Turned", {13, -10}, 1},
                                           {"Tunnel", {13.2F, -12}, -0.3F},
                                           {"Tunnel", {10, -10}, 0.5F}}) {
    EXPECT_NEAR(Get<Hollow>(std::string("Nest/") + one.hollow).Distance(one.point), one.distance, 1e-4) << one.hollow;
  }
  EXPECT_NEAR(Get<Hollow>("Nest/Turned").Bounds().height, 8, 1e-4);
  EXPECT_EQ(Get<Hollow>("Nest/Tunnel").Bounds(), Rect::Between({10.5F, -13.5F}, {13.5F, -9.5F}));
}

}  // namespace
}  // namespace engine
