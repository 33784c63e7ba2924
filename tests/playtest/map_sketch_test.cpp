// The casual player's picture of the nest, and the way it reads from it.

#include "playtest/players/map_sketch.h"

#include "support/scene_test.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr const char* kNest = R"(
- {name: Navigation, NavSurface: {wallMargin: 0.1}}
- {name: Surface, Hollow: {points: [[-45, 0.1], [45, 0.1]], radius: 0.06, drawn: false}}
- {name: Shaft, Hollow: {points: [[0, 0.5], [0, -4], [4, -4]]}}
- {name: Hall, position: [7, 0, -4], Hollow: {size: [6, 3], squareness: 1}}
- {name: Pond, position: [7, 0, -4], ModelView: {model: boulder}}
- {name: Sealed, position: [7, 0, -8], Hollow: {size: [3, 2], covered: true}}
)";

/// A boulder 1.8 across in the middle of a glow 3.2 across, which lies on the floor.
constexpr const char* kBoulder = R"(
layer: prop
shapes:
  - {ball: 3.2, color: "#FFF0A880", soft: 1, outline: 0}
  - {ball: 1.8, color: "#8B8C9C"}
)";

/// The whole of the nest, and what lies beside it.
const engine::Rect kEverything = engine::Rect::Around({0, -5}, {20, 10});

class MapSketchTest : public test::SceneTest {
 protected:
  void SetUp() override {
    content.Override("models/boulder.yaml", kBoulder);
    Load(kNest);
  }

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
  // The glow round the boulder is walked through.
  const auto nearest = std::min_element(way.begin(), way.end(), [](Vec2 a, Vec2 b) {
    return glm::distance(a, Vec2(7, -4)) < glm::distance(b, Vec2(7, -4));
  });
  EXPECT_LT(glm::distance(*nearest, Vec2(7, -4)), 1.4F);
}

TEST_F(MapSketchTest, TakesInOnlyThePartOfARoomThatWasInView) {
  // The shaft and the hall's left half: its middle lies there, and the way ends at the edge of what was seen.
  sketch.Look(engine::Rect::Between({-1, -6}, {6, 1}));
  const Vec2 beyond{9.5F, -4};
  const Vec2 edge = sketch.Aim({4.5F, -4}, beyond);
  EXPECT_LE(edge.x, 6);
  const std::optional<Vec2> middle = sketch.Room(0.5F);
  ASSERT_TRUE(middle);
  EXPECT_LT(middle->x, 6);

  // Seen whole, it leads round the boulder to the far side.
  sketch.Look(engine::Rect::Between({-1, -6}, {11, 1}));
  const Vec2 round = sketch.Aim({4.5F, -4}, beyond);
  EXPECT_GT(std::abs(round.y + 4), 0.4F) << round.x << ", " << round.y;
  EXPECT_LE(glm::distance(Follow({4.5F, -4}, beyond).back(), beyond), 0.3F);
}

}  // namespace
}  // namespace playtest
