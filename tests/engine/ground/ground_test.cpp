/*
 * Checks which points count as buried around a covered room that an open shaft runs into, before
 * and after the room is uncovered.
 */
#include "engine/ground/ground.h"

#include "engine/core/clocks.h"
#include "engine/ground/hollow.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using Soil = test::SceneTest;

TEST_F(Soil, BuriesWhatStandsInACoveredHollowUntilThatHasOpened) {
  Load(R"(
- {template: ground}
- {name: Shaft, Hollow: {points: [[0, 0.1], [0, -4]], radius: 0.45}}
- {name: Room, position: [0, 0, -5], Hollow: {size: [4, 3], covered: true}}
)");
  const Vec3 inside{0, 1, -5};
  EXPECT_TRUE(IsBuried(inside));
  EXPECT_TRUE(IsBuried({2.2F, 0, -5})) << "just beyond the room's wall";
  EXPECT_FALSE(IsBuried({0, 0, -4.2F})) << "where the open shaft reaches into the room";
  EXPECT_FALSE(IsBuried({6, 0, -5})) << "in plain soil";

  Time().SetScale(0);
  Get<Hollow>("Room").Uncover();
  Step();
  // One frame isn't enough: the room opens gradually, and in real time, since the game clock
  // stands still here.
  EXPECT_TRUE(IsBuried(inside));
  Wait(1);
  EXPECT_FALSE(IsBuried(inside));
}

}  // namespace
}  // namespace engine
