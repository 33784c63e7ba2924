// The casual player's picture of the nest, and the way it reads from it.

#include "playtest/players/map_sketch.h"

#include "engine/nav/nav_obstacle.h"
#include "support/scene_test.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr const char* kNest = R"(
- {name: Navigation, NavSurface: {wallMargin: 0.1}}
- {name: Surface, Hollow: {points: [[-45, 0.1], [45, 0.1]], radius: 0.06, drawn: false}}
- {name: Shaft, Hollow: {points: [[0, 0.5], [0, -4], [4, -4]]}}
- {name: Hall, position: [7, 0, -4], Hollow: {size: [6, 3], squareness: 1}}
- {name: Pond, position: [7, 0, -4], NavObstacle: {radius: 0.9}}
- {name: Sealed, position: [7, 0, -8], Hollow: {size: [3, 2], covered: true}}
)";

/// The whole of the nest, and what lies beside it.
const engine::Rect kEverything = engine::Rect::Around({0, -5}, {20, 10});

class MapSketchTest : public test::SceneTest {
 protected:
  void SetUp() override { Load(kNest); }

  /// Walks the sketch's way from `from` to `to` in steps of `stride`, looking again after each, and gives the points
  /// it passed.
  std::vector<Vec2> Follow(Vec2 from, Vec2 to, float stride = 0.3F) {
    std::vector<Vec2> passed{from};
    for (int step = 0; step < 200 && glm::distance(from, to) > stride; ++step) {
      from += glm::normalize(sketch.Aim(from, to) - from) * stride;
      passed.push_back(from);
    }
    return passed;
  }

  MapSketch sketch;
};

TEST_F(MapSketchTest, TurnsOnlyWhereTheDrawingTurnsAndGoesRoundWhatStandsInTheWay) {
  sketch.Look(kEverything);
  // From the top of the shaft to beyond the pond, along the shaft's bend and round the pond's side.
  const Vec2 goal{9.5F, -4};
  const std::vector<Vec2> way = Follow({0, -0.5F}, goal);
  ASSERT_LE(glm::distance(way.back(), goal), 0.3F);
  for (const Vec2& point : way) {
    const bool isInShaft = (std::abs(point.x) < 0.45F && point.y > -4.45F) ||
                           (std::abs(point.y + 4) < 0.45F && point.x > -0.45F && point.x < 4.2F);
    const bool isInHall = std::abs(point.x - 7) < 3 && std::abs(point.y + 4) < 1.5F;
    EXPECT_TRUE(isInShaft || isInHall) << point.x << ", " << point.y;
    EXPECT_GT(glm::distance(point, Vec2(7, -4)), 0.8F) << point.x << ", " << point.y;
  }
}

TEST_F(MapSketchTest, KnowsNoWayThroughWhatItHasNotSeenOrWhatSoilHides) {
  // Nothing seen yet but the surface: straight at the goal.
  sketch.Look(engine::Rect::Around({30, 0}, {1, 1}));
  EXPECT_EQ(sketch.Aim({0, -1}, {8, -4}), Vec2(8, -4));
  EXPECT_FALSE(sketch.Room(0.5F));

  sketch.Look(kEverything);
  // A goal in the soil, at a plug of the sealed room, is reached from what was drawn nearest to it.
  const std::vector<Vec2> way = Follow({7, -2.9F}, {7, -6.2F});
  EXPECT_LE(glm::distance(way.back(), Vec2(7, -6.2F)), 0.3F);
  // Only the hall has room for a middle, and that is not under the pond.
  for (const float share : {0.0F, 0.5F, 0.99F}) {
    const std::optional<Vec2> middle = sketch.Room(share);
    ASSERT_TRUE(middle);
    EXPECT_LT(std::abs(middle->y + 4), 1.5F);
    EXPECT_GT(glm::distance(*middle, Vec2(7, -4)), 0.9F);
  }
}

}  // namespace
}  // namespace playtest
