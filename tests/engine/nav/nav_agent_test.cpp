/*
 * Sends agents through a small nest and checks paths, obstacles, steering and crowding. An agent
 * given a distant point once plans a way to it, whereas one given a point just ahead in every
 * frame is steered and slides along walls. WalkTo and Steer stand for these two uses. An agent's
 * position stays on its path, while its CrowdOffset moves only its model aside, so tests on crowds
 * look at the sum of both. Many tests repeat at several frame rates, as the results must not
 * depend on the step.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <limits>

#include "engine/core/clocks.h"
#include "engine/ground/hollow.h"
#include "support/scene_test.h"

namespace engine {
namespace {

// The hall lies under the shaft. A plugged tunnel leads east to the vault. The cellar lies under the hall, behind
// half a unit of soil, and is reached by a long bend in the west.
constexpr const char* kNest = R"(
- {name: Navigation, NavSurface: {wallMargin: 0.1}}
- {name: Surface, Hollow: {points: [[-45, 0.1], [45, 0.1]], radius: 0.06, drawn: false}}
- {name: Shaft, Hollow: {points: [[0, 0.5], [0, -3]]}}
- {name: Hall, position: [0, 0, -4], Hollow: {size: [10, 3], squareness: 1}}
- {name: Cellar, position: [0, 0, -7], Hollow: {size: [10, 2], squareness: 1}}
- {name: Bend, Hollow: {points: [[-4, -4], [-8, -4], [-8, -6.5], [-4, -6.5]]}}
- {name: East, Hollow: {points: [[4, -4], [9, -4], [9, -7], [7, -7]], covered: true}}
- {name: Vault, position: [6.5, 0, -7], active: false, Hollow: {size: [2, 2], covered: true}}
- {name: Island, position: [0, 0, -12], Hollow: {size: [2, 2]}}
- {name: Plug, position: [7, 0, -4], NavObstacle: {radius: 0.5}}
- {name: Blocker, position: [7.2, 0, -4], active: false, NavObstacle: {radius: 0.5}}
- {name: Ant, position: [0, 0.3, -4], NavAgent: {speed: 2}}
- {name: Other, position: [0, 0, -4], active: false, NavAgent: {speed: 2}, repeat: {count: 8, step: [0, 0, 0]}}
)";
const Vec3 kHall{0, 0, -4};
const Vec3 kVault{6.5F, 0, -7};

testing::AssertionResult IsNear(Vec3 point, Vec3 wanted, float tolerance = 0.001F) {
  if (glm::distance(point, wanted) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is at " << point.x << ", " << point.y << ", " << point.z;
}

class NavAgentTest : public test::SceneTest {
 protected:
  NavAgentTest() {
    // Only the children of an object can be repeated.
    std::string scene = "- name: Nest\n  children:";
    // Indents each line of kNest by four spaces, which makes its objects children of Nest. Their
    // paths therefore start with "Nest/".
    for (const char letter : std::string_view(kNest)) scene += letter == '\n' ? "\n    " : std::string(1, letter);
    Load(scene);
    ant = &Get<NavAgent>("Nest/Ant");
  }

  void WalkTo(
      Vec3 point, const std::function<void()>& eachFrame = [] {}) {
    ant->SetDestination(point);
    // A pending path counts as moving, because the velocity is still zero before the first step.
    // The limit on frames ends the loop if the agent never comes to rest.
    for (int frame = 0; frame < 10000 && (ant->IsPathPending() || ant->Velocity() != Vec3()); ++frame) {
      Step();
      eachFrame();
    }
  }

  /// As the joystick does.
  void Steer(Vec3 heading, float seconds) {
    // Rounds to the nearest whole frame, so that a quotient just below a whole number doesn't lose
    // one.
    for (auto frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
      ant->SetDestination(ant->Position() + Direction(heading) * 0.25F);
      Step();
    }
  }

  std::vector<NavAgent*> Crowd(Vec3 place) {
    std::vector<NavAgent*> crowd;
    // Takes in the ant and the eight Others, and switches on those that are inactive.
    for (const Handle<NavAgent>& agent : Scenes().FindAll<NavAgent>()) {
      agent->Object().SetActive(true);
      agent->Warp(place);
      crowd.push_back(agent);
    }
    return crowd;
  }
  static Vec3 Shown(const NavAgent* agent) { return agent->Position() + agent->CrowdOffset(); }

  NavAgent* ant = nullptr;
};

TEST_F(NavAgentTest, WalksAtFullSpeedToTheVeryTargetAtAnyStepLength) {
  const Vec3 cellar{0, 0, -7};
  // Covers steps from 1/144 s to a third of a second, in which the ant moves 0.67 at once and has
  // to follow the bends all the same.
  for (const float step : {1.0F / 144, 1.0F / 60, 1.0F / 3}) {
    SCOPED_TRACE(step);
    frameSeconds = step;
    ant->Warp(kHall);
    const float length = PathLength(ant->CalculatePath(cellar).value());
    EXPECT_NEAR(length, 17.3, 0.3);
    ant->SetDestination(cellar);
    EXPECT_TRUE(ant->IsPathPending());
    Step();
    EXPECT_NEAR(ant->RemainingDistance(), length - 2 * step, 0.001);
    ant->SetDestination(cellar);
    // Giving the same destination again keeps the path and asks for no new one.
    EXPECT_FALSE(ant->IsPathPending());

    // Stops just short of the target. With a step of 1/3 s the way takes about 26 frames: one is
    // done, 23 follow here, and the three after that are enough to arrive.
    Step(static_cast<int>(length / 2 / step) - 2);
    EXPECT_NEAR(glm::length(ant->Velocity()), 2, 0.001);
    EXPECT_GT(ant->RemainingDistance(), 0);
    EXPECT_GT(ant->Object().Forward().x, 0.99);
    Step(3);
    EXPECT_TRUE(IsNear(ant->Position(), cellar, 1e-5F));
    EXPECT_EQ(ant->Velocity(), Vec3());
    EXPECT_EQ(ant->RemainingDistance(), 0);
  }
}

TEST_F(NavAgentTest, TheSurfaceIsWalkedEndToEndJustAboveTheGroundLine) {
  // The heights of the targets don't matter, and points above the ground line lead to the surface
  // below them.
  for (const Vec3& target : {Vec3(-44.9F, -1, 0), kHall, Vec3(44.9F, 0, 3), Vec3(0, 0, 5)}) {
    WalkTo(target, [this] {
      const Vec3 at = ant->Position();
      // An ASSERT returns only from this function, so the walk itself goes on after a failure.
      ASSERT_EQ(at.y, 0);
      ASSERT_LT(at.z, 0.16);
      // The surface runs at z 0.1 with a radius of 0.06, which gives the limits 0.04 and 0.16.
      // Lower is allowed only beside the shaft and in the hall.
      ASSERT_TRUE(at.z > 0.04 || std::abs(at.x) < 0.5 || at.z < -2) << at.x << ", " << at.z;
    });
    EXPECT_NEAR(ant->Position().x, target.x, 0.001);
  }
}

TEST_F(NavAgentTest, AnUnreachableTargetLeadsToTheNearestReachablePoint) {
  // On the cellar's floor, as near under the island as its rough wall comes.
  WalkTo({0, 0, -12});
  // The cellar's floor is at -7 - 1 = -8, and the wall margin of 0.1 keeps the ant at -7.9.
  EXPECT_TRUE(IsNear(ant->Position(), {0, 0, -7.9F}, 0.12F));
  // A target that isn't a number must leave the agent able to take the next one, which lies far
  // beyond the surface's end at 45.
  WalkTo({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  WalkTo({1e30F, 0, 0});
  EXPECT_NEAR(ant->Position().x, 45, 0.1);
}

TEST_F(NavAgentTest, WaitsAtAPlugAndGoesOnWhenEveryObstacleThereIsOff) {
  // The cellar is nearer to the vault than the plug is.
  Find("Nest/Plug").SetParent(&Find("Nest/Island"), Keep::LocalPlacement);
  WalkTo(kVault);
  EXPECT_NEAR(glm::distance(ant->Position(), {7, 0, -4}), 0.5, 0.07);
  EXPECT_LT(ant->Position().x, 7);
  // This target lies inside the plug, which covers x 6.5 to 7.5, so the ant stays at its near
  // edge.
  WalkTo({6.7F, 0, -4});
  EXPECT_TRUE(IsNear(ant->Position(), {6.5F, 0, -4}, 0.1F));

  // Switched on before the plug goes off, so the tunnel is never open in between. The new edge is
  // at 7.2 - 0.5 = 6.7.
  Find("Nest/Blocker").SetActive(true);
  Find("Nest/Island/Plug").SetActive(false);
  WalkTo(kVault);
  EXPECT_NEAR(glm::distance(ant->Position(), {7.2F, 0, -4}), 0.5, 0.07);
  Find("Nest/Blocker").Destroy();
  // No new destination is given: the ant still wants to reach the vault and sets off by itself
  // once the way is free.
  Wait(5);
  EXPECT_TRUE(IsNear(ant->Position(), kVault));
}

TEST_F(NavAgentTest, AClosingObstacleStopsThoseOnTheirWayAndSealsNobodyIn) {
  Find("Nest/Plug").SetActive(false);
  // Stands within the circle from 6.7 to 7.7 that the blocker is about to close, nearer to its
  // eastern edge.
  Find("Nest/Other1").SetPosition({7.6F, 0, -4});
  Find("Nest/Other1").SetActive(true);
  ant->SetDestination(kVault);
  Wait(1);
  Find("Nest/Blocker").SetActive(true);
  Wait(8);
  EXPECT_NEAR(ant->Position().x, 6.8, 0.15);
  // The agent is put out on the hall's side, although the other edge was nearer, since the tunnel
  // beyond leads only to the closed-off end.
  EXPECT_NEAR(Find("Nest/Other1").Position().x, 6.8, 0.15);
}

TEST_F(NavAgentTest, WhoeverStandsRightBehindAPlugStaysBehindIt) {
  ant->Warp({9, 0, -4});
  WalkTo(kHall);
  const Vec3 behind = ant->Position();
  EXPECT_NEAR(behind.x, 7.5, 0.15);
  // Warping to a spot at the plug's edge must not put the ant on the other side.
  ant->Warp(behind);
  EXPECT_TRUE(IsNear(ant->Position(), behind));
}

TEST_F(NavAgentTest, SteeringKeepsItsSpeedAtAnyFrameRate) {
  for (const float rate : {20.0F, 60.0F, 144.0F}) {
    // At 7 units a second and 20 frames a second a frame covers 0.35, more than the 0.25 that
    // Steer aims ahead. The speed has to hold even then.
    for (const float speed : {0.3F, 2.5F, 7.0F}) {
      frameSeconds = 1 / rate;
      ant->Warp({-20, 0, 0.1F});
      ant->SetSpeed(speed);
      // One frame of steering comes first, so that the measured second starts with the ant already
      // under way.
      Steer(kRight, frameSeconds);
      const float start = ant->Position().x;
      Steer(kRight, 1);
      EXPECT_NEAR(ant->Position().x - start, speed, 0.002) << rate << " frames a second";
      EXPECT_NEAR(ant->Velocity().x, speed, 0.001);

      const Vec3 released = ant->Position();
      // Aiming at its own position is how a released joystick stops the ant, at once and without
      // drifting.
      ant->SetDestination(released);
      Step();
      EXPECT_EQ(ant->Position(), released);
      EXPECT_EQ(ant->Velocity(), Vec3());
    }
  }
}

TEST_F(NavAgentTest, SteeringSlidesAlongWallsAndNeverLooksForAWayRound) {
  for (const float rate : {20.0F, 144.0F}) {
    SCOPED_TRACE(rate);
    frameSeconds = 1 / rate;
    ant->Warp(kHall);
    Steer(-kForward, 3);
    // The hall's floor is at -4 - 1.5 = -5.5, and the margin makes it -5.4. The cellar lies right
    // below, but no path to it is looked for.
    EXPECT_TRUE(IsNear(ant->Position(), {0, 0, -5.4F}, 0.06F));
    EXPECT_EQ(ant->Velocity(), Vec3());
    Steer({1, 0, -1}, 1);
    // Pushed at 45 degrees, the ant still covers 2 along the floor in a second: its full speed,
    // not just the 1.41 that its heading has in that direction.
    EXPECT_TRUE(IsNear(ant->Position(), {2, 0, -5.4F}, 0.06F));

    ant->Warp({5, 0, -4});
    Steer(kRight, 3);
    // The plug ends steering like a wall does, at about 7 - 0.5.
    EXPECT_NEAR(ant->Position().x, 6.6, 0.15);
  }
  // Given once, a point just beyond the wall is a place to walk to, the long way round.
  ant->Warp({0, 0, -5.39F});
  WalkTo({0, 0, -6.2F});
  EXPECT_TRUE(IsNear(ant->Position(), {0, 0, -6.2F}));
}

TEST_F(NavAgentTest, PushedAtUpTo60DegreesIntoAStraightWallItKeepsAtLeastHalfItsSpeedAlongIt) {
  // The hall's floor and the cellar's ceiling, to either side.
  const struct {
    Vec3 start;
    float intoTheWall;
  } walls[] = {{{-3.5F, 0, -5.2F}, -1}, {{3.5F, 0, -5.2F}, -1}, {{-3.5F, 0, -6.2F}, 1}, {{3.5F, 0, -6.2F}, 1}};
  ant->SetSpeed(2);
  for (const float rate : {20.0F, 144.0F}) {
    frameSeconds = 1 / rate;
    for (const auto& wall : walls) {
      for (const float degrees : {0.0F, 15.0F, 30.0F, 45.0F, 60.0F}) {
        SCOPED_TRACE(fmt::format("{} degrees from {}, {} at {}", degrees, wall.start.x, wall.start.z, rate));
        // Leads from either side toward the middle, which leaves room for the 3 units that full
        // speed covers in 1.5 s.
        const float along = wall.start.x < 0 ? 1 : -1;
        const Vec2 heading = Heading(glm::radians(degrees));
        ant->Warp(wall.start);
        Steer({heading.x * along, 0, heading.y * wall.intoTheWall}, 1.5F);
        // At 60 degrees the heading's own share along the wall is cos 60 = 0.5, so sliding must
        // never do worse than that.
        EXPECT_GE((ant->Position().x - wall.start.x) * along / (2 * 1.5F), 0.5F);
      }
    }
  }
}

TEST_F(NavAgentTest, SteeringSlipsIntoAnOpeningThatItJustMisses) {
  // Pushed square at the surface's floor or the hall's ceiling, the ant slips into the shaft from some 0.6 beside the
  // way in, which for its centre begins 0.35 from the shaft's axis and is widened at the hall by the rounding of the
  // mouth. Farther off it stays where it is.
  constexpr float kStep = 0.05F;
  // 26 steps of 0.05 reach 1.3 to either side, past the last point that slips in.
  constexpr int kFarthest = 26;
  // With isFromBelow set the ant starts on the surface and is pushed down; otherwise it starts in
  // the hall and is pushed up. firstIn and lastIn are the outermost x from which it still enters,
  // and they depend on the frame rate.
  const struct {
    bool isFromBelow;
    float rate;
    float firstIn;
    float lastIn;
  } sweeps[] = {{true, 20, -0.95F, 0.9F}, {true, 144, -1.05F, 1}, {false, 20, -1.1F, 1.1F}, {false, 144, -1.1F, 1.15F}};
  for (const auto& sweep : sweeps) {
    frameSeconds = 1 / sweep.rate;
    for (int point = -kFarthest; point <= kFarthest; ++point) {
      const float x = kStep * static_cast<float>(point);
      SCOPED_TRACE(fmt::format("from {} at {:.2f} at {}", sweep.isFromBelow ? "below" : "above", x, sweep.rate));
      // Half a step of slack on both ends keeps rounding in x from deciding about the outermost
      // points.
      const bool entersTheShaft = x > sweep.firstIn - kStep / 2 && x < sweep.lastIn + kStep / 2;
      if (sweep.isFromBelow) {
        ant->Warp({x, 0, 0.1F});
        Steer(-kForward, 1);
        EXPECT_EQ(ant->Position().z < -1, entersTheShaft) << ant->Position().x << ", " << ant->Position().z;
      } else {
        ant->Warp({x, 0, -3});
        Steer(kForward, 1);
        EXPECT_EQ(ant->Position().z > -2, entersTheShaft) << ant->Position().x << ", " << ant->Position().z;
        // Beside the mouth the ant must stand still, not creep along the ceiling.
        EXPECT_EQ(ant->Velocity() == Vec3(), !entersTheShaft);
      }
    }
  }
}

TEST_F(NavAgentTest, SteeringThatARoomsWallTurnsAsideTakesATunnelOpeningBesideIt) {
  // Pushed steeply at the hall's ceiling, anywhere from before the shaft's mouth to well past its far side, and just
  // beyond, where the way in lies too far back. Pushed nearly along the ceiling, only at the mouth itself.
  constexpr float kStep = 0.05F;
  // The degrees are measured from straight up, positive to the left. Each sweep moves the aimed
  // point from fromX to toX, in either direction.
  const struct {
    float degrees;
    float fromX;
    float toX;
    bool entersTheShaft;
  } sweeps[] = {{60, 0.8F, -0.95F, true}, {60, -1.2F, -1.8F, false}, {-60, -0.8F, 0.95F, true},
                {-60, 1.2F, 1.8F, false}, {75, 0.4F, -0.3F, true},   {-75, -0.4F, 0.3F, true}};
  for (const float rate : {20.0F, 144.0F}) {
    frameSeconds = 1 / rate;
    for (const auto& sweep : sweeps) {
      // The first sweep spans 1.75 and so has 35 steps and 36 points; rounding keeps the last one
      // from being lost.
      const int points = static_cast<int>(std::lround(std::abs(sweep.toX - sweep.fromX) / kStep));
      for (int point = 0; point <= points; ++point) {
        const float aimX = sweep.fromX + std::copysign(kStep * static_cast<float>(point), sweep.toX - sweep.fromX);
        SCOPED_TRACE(fmt::format("at {} degrees toward {:.2f} at {}", sweep.degrees, aimX, rate));
        const Vec2 heading = Heading(glm::radians(90 + sweep.degrees));
        // Just above the hall's ceiling, which is at -4 + 1.5 = -2.5. The ant starts one unit back
        // along its heading and so meets the ceiling close to aimX.
        const Vec3 aim{aimX, 0, -2.45F};
        ant->Warp(aim - OnFloor(heading));
        Steer(OnFloor(heading), 1.5F);
        EXPECT_EQ(ant->Position().z > -1.5F, sweep.entersTheShaft) << ant->Position().x << ", " << ant->Position().z;
      }
    }
  }
}

TEST_F(NavAgentTest, StoppingAndPausingKeepThePath) {
  ant->SetDestination({4, 0, -4});
  Wait(0.5F);
  ant->SetStopped(true);
  Wait(1);
  EXPECT_EQ(ant->Velocity(), Vec3());
  ant->SetStopped(false);
  Time().SetScale(0);
  Wait(1);
  // Half a second at speed 2 covers 1 of the 4 units. Neither the stop nor the pause may use up
  // any of the other 3.
  EXPECT_NEAR(ant->RemainingDistance(), 3, 0.001);
  Time().SetScale(1);
  Wait(2);
  EXPECT_TRUE(IsNear(ant->Position(), {4, 0, -4}));
}

TEST_F(NavAgentTest, IsOnTheMeshExactlyWhileItsObjectIsActive) {
  // The scene puts the ant at height 0.3; the mesh brings it down to 0.
  EXPECT_EQ(ant->Position(), kHall);
  ant->SetDestination({4, 0, -4});
  ant->Object().SetActive(false);
  EXPECT_FALSE(ant->IsOnMesh());
  EXPECT_FALSE(ant->CalculatePath(kHall));
  // A warp while inactive is kept as it is and brought onto the mesh when the object is switched
  // on, here at the upper edge of the surface.
  ant->Warp({20, 1, 2});
  ant->Object().SetActive(true);
  EXPECT_TRUE(ant->IsOnMesh());
  EXPECT_TRUE(IsNear(ant->Position(), {20, 0, 0.15F}));

  ant->Object().SetPosition({1, 0, -7});
  Wait(1);
  // Moving the object itself moves the agent too, and the earlier destination must not pull it
  // away again.
  EXPECT_TRUE(IsNear(ant->Position(), {1, 0, -7}));
}

TEST_F(NavAgentTest, ModelsOnOneSpotFanOutSmoothlyAndComeToRest) {
  struct Case {
    const char* name;
    Vec3 place;
    float leastGap;
  };
  for (const Case& one : {Case{"room", kHall, 0.3F}, Case{"tunnel", {-8, 0, -5}, 0.2F},
                          Case{"corner", {0.3F, 0, -2.5F}, 0.1F}, Case{"surface", {9, 0, 0.1F}, 0.25F}}) {
    for (const float rate : {20.0F, 144.0F}) {
      SCOPED_TRACE(fmt::format("{} at {}", one.name, rate));
      frameSeconds = 1 / rate;
      // At priority 0 the ant makes way for nobody: the others arrange themselves around it, and
      // its own offset stays zero.
      ant->SetAvoidancePriority(0);
      const std::vector<NavAgent*> crowd = Crowd(one.place);
      Wait(8);
      std::vector<Vec3> before(crowd.size());
      std::transform(crowd.begin(), crowd.end(), before.begin(), Shown);
      Step();

      EXPECT_EQ(ant->CrowdOffset(), Vec3());
      for (std::size_t i = 0; i < crowd.size(); ++i) {
        const Vec3 shown = Shown(crowd[i]);
        // Only the models spread out; the agents themselves remain on the one spot.
        EXPECT_TRUE(IsNear(crowd[i]->Position(), one.place));
        // Multiplying by the rate turns the move of one frame into a speed, so the same limit
        // serves both frame rates.
        EXPECT_LT(glm::distance(shown, before[i]) * rate, 0.02);
        // On the surface the models may spread down into the soil, by up to 0.35, but hardly
        // upward into the air.
        EXPECT_TRUE(one.place.z < 0 || (shown.z < one.place.z + 0.1F && shown.z > one.place.z - 0.35F));
        // Only the tunnel case has a negative x; its models must stay within the walls of the
        // bend.
        EXPECT_TRUE(one.place.x >= 0 || Get<Hollow>("Nest/Bend").Distance(Flat(shown)) < 0);
        for (std::size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(shown, Shown(crowd[j])), one.leastGap);
      }
    }
  }
}

TEST_F(NavAgentTest, WalkersPassThroughEachOtherWhileTheirModelsStepAside) {
  Find("Nest/Other1").SetActive(true);
  auto& other = Get<NavAgent>("Nest/Other1");
  ant->Warp({-2, 0, -4});
  other.Warp({2, 0, -4});
  ant->SetDestination({2, 0, -4});
  other.SetDestination({-2, 0, -4});
  Wait(1);
  // They start 4 apart and each covers 2 in the first second, so both agents are at x 0 at this
  // moment.
  EXPECT_TRUE(IsNear(ant->Position(), other.Position()));
  EXPECT_GT(glm::distance(Shown(ant), Shown(&other)), 0.15);
  Wait(4);
  // Once they have parted, the model returns fully to its agent.
  EXPECT_EQ(ant->CrowdOffset(), Vec3());
}

}  // namespace
}  // namespace engine
