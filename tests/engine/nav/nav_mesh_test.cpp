/*
 * Closes each of 90 obstacles along one tunnel in turn and checks that a route stops at that
 * obstacle's near side, then runs to the far end once it is reopened.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NavMeshTest, EachOfMoreObstaclesThanRecastHasAreasClosesOnlyItself) {
  // A winding tunnel under a chain of obstacles, each of which overlaps the next.
  constexpr int kObstacles = 90;
  std::vector<Vec2> line{{-2, -5}};
  NavLayout layout;
  for (int i = 0; i < kObstacles; ++i) {
    const float x = 0.8F * static_cast<float>(i);
    // Neighbouring centres are at most about 0.9 apart (0.8 in x, up to 0.4 in y), less than two
    // radii of 0.55, so they overlap.
    line.emplace_back(x, std::sin(x / 2) - 5);
    layout.obstacles.push_back({line.back(), 0.55F});
  }
  line.emplace_back(line.back() + Vec2(2, 0));
  layout.hollows.push_back(HollowShape::Tunnel(line, 0.45F));
  layout.wallMargin = 0.22F;
  NavMesh mesh(layout);

  const NavPoint start = mesh.Place(line.front());
  for (int i = 0; i < kObstacles; ++i) {
    mesh.SetClosed(i, true);
    const Vec2 end = mesh.Route(start, line.back()).end;
    EXPECT_NEAR(glm::distance(end, layout.obstacles[i].center), 0.55, 0.07) << i;
    EXPECT_LT(end.x, layout.obstacles[i].center.x) << i;
    mesh.SetClosed(i, false);
    EXPECT_EQ(mesh.Route(start, line.back()).end, line.back());
  }
}

}  // namespace
}  // namespace engine
