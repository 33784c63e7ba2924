// Steering the player ant by the joystick through every opening of the shipped nest, once it is all dug out.
#include <algorithm>
#include <limits>
#include <map>

#include "engine/ground/hollow.h"
#include "engine/ground/nest_wall.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_surface.h"
#include "game/colony/work/work_type.h"
#include "nest_fixture.h"

namespace game {
namespace {

/// Half the width of the player ant's body.
constexpr float kAntRadius = 0.15F;
constexpr float kFullSpeed = 2.5F;
const Vec2 kThumb{270, 300};
const Vec3 kPlayerHome{0, 0, -2.2F};
const Vec2 kFirstPlug{1.5F, -1.8F};
constexpr float kPlugRadius = 0.6F;
constexpr float kProbeStep = 0.04F;
/// Half a tunnel's width, and the rounding where it meets another hollow.
constexpr float kWidestMouth = 0.6F;
constexpr float kNearTheWall = 0.4F;
/// Farther from its bounds a hollow makes no difference to the drawn wall.
constexpr float kNear = 0.5F;
/// How far into an opening counts as in.
constexpr float kDepth = 0.5F;
/// Above it the shaft opens to the sky.
constexpr float kSurfaceDepth = -0.4F;

/// The place where a tunnel leaves a hollow, and the way into it.
struct Opening {
  std::string name;
  std::string kind;
  Vec2 mouth;
  Vec2 inward;
};

/// The shipped nest, as it is drawn and walked.
class NestFloor : public test::NestFixture {
 protected:
  void SetUp() override {
    LoadNest(R"(
- {template: nest/nest}
- {template: nest/gems}
- {template: nest/setup}
)");
  }

  /// Once the nest has settled into what is open.
  void LookAtTheNest() {
    for (const auto& hollow : Scenes().FindAll<engine::Hollow>()) {
      if (hollow->IsDrawn() && !hollow->IsCovered()) hollows.push_back(hollow);
    }
    for (const auto& obstacle : Scenes().FindAll<engine::NavObstacle>()) {
      if (obstacle->IsSwitchedOn()) furniture.push_back(obstacle);
    }
  }

  /// How far a point lies outside the nest as it is drawn.
  float DrawnGap(Vec2 point, const engine::Hollow* without = nullptr) const {
    float joined = std::numeric_limits<float>::max();
    for (const engine::Hollow* hollow : hollows) {
      const engine::Rect near = hollow->Bounds();
      const bool isNear = engine::Rect::Between(near.Min() - kNear, near.Max() + kNear).Contains(point);
      if (hollow != without && isNear) joined = engine::nest_wall::Join(joined, hollow->Distance(point));
    }
    return engine::nest_wall::Gap(point, joined);
  }

  bool IsByFurniture(Vec2 point) const {
    return std::any_of(furniture.begin(), furniture.end(), [&](const engine::NavObstacle* obstacle) {
      return glm::distance(engine::Flat(obstacle->Position()), point) < obstacle->Radius() + kProbeStep;
    });
  }

  /// Whether the drawn floor runs all the way, clear of the wall by half the ant.
  bool IsInSight(Vec2 from, Vec2 to) const {
    for (float t = 0; t <= 1; t += 0.02F) {
      if (DrawnGap(glm::mix(from, to, t)) > -kAntRadius / 2) return false;
    }
    return true;
  }

  /// The plug of the room that is coming soon stays.
  static bool IsPlugged(const engine::Hollow& hollow) {
    const SceneObject* area = hollow.Object().Parent()->Find("Area");
    return area != nullptr && !area->Get<UnlockArea>()->IsCompletedMode();
  }

  static bool IsWalkable(Vec2 point) {
    return glm::distance(engine::NavSurface::Main()->Mesh().Place(point).position, point) < 0.005F;
  }

  /// Each tunnel that leaves another hollow: the shaft where it meets the queen's chamber, and the way to each area,
  /// out of the room or tunnel that it leaves and into its own room.
  std::vector<Opening> Openings() const {
    std::vector<Opening> openings;
    for (const engine::Hollow* hollow : hollows) {
      const std::vector<Vec2>& line = hollow->Shape().Line();
      const std::string& name = hollow->Object().Name();
      if (line.size() < 2) continue;
      // Walking the line away from the hollow that it leaves, the mouth is where it leaves it.
      if (name != "Approach" && name != "Tunnel" && name != "Shaft") continue;
      if (IsPlugged(*hollow)) continue;
      std::vector<Vec2> points(line);
      if (name != "Approach") std::reverse(points.begin(), points.end());
      const auto leaves = [&](std::size_t i, float t) {
        const Vec2 inward = glm::normalize(points[i] - points[i - 1]);
        const Vec2 point = points[i - 1] + inward * t;
        if (DrawnGap(point, hollow) < -0.01F) return false;
        const bool isOutOfATunnel = std::any_of(hollows.begin(), hollows.end(), [&](const engine::Hollow* other) {
          return other != hollow && !other->Shape().Line().empty() && other->Distance(point - inward * 0.3F) < 0;
        });
        openings.push_back({hollow->Object().Parent()->Name() + "/" + name,
                            isOutOfATunnel ? "out of a tunnel" : "out of a room", point, inward});
        return true;
      };
      bool found = false;
      for (std::size_t i = 1; i < points.size() && !found; ++i) {
        for (float t = 0; t < glm::distance(points[i - 1], points[i]) && !found; t += 0.01F) found = leaves(i, t);
      }
    }
    return openings;
  }

  struct Push {
    bool entered = false;
    float seconds = 0;
  };

  /// Holds the stick full over in `heading` from `start`, until the ant is `depth` into the opening.
  Push Steer(Vec2 start, Vec2 heading, const Opening& opening, float depth, float seconds) {
    PlayerAnt().WarpTo(engine::OnFloor(start));
    Step();
    Press(kThumb);
    DragTo(kThumb + heading * 250.0F);
    Push push;
    for (auto frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
      Step();
      const Vec2 now = engine::Flat(PlayerAnt().Position());
      push.seconds += frameSeconds;
      if (glm::dot(now - opening.mouth, opening.inward) >= depth && DrawnGap(now) < 0) {
        push.entered = true;
        break;
      }
    }
    Release();
    return push;
  }

  std::vector<const engine::Hollow*> hollows;
  std::vector<const engine::NavObstacle*> furniture;
};

/// With every area dug out.
class Steering : public NestFloor {
 protected:
  void SetUp() override {
    frameSeconds = 0.125F;
    NestFloor::SetUp();
    for (const auto& area : Scenes().FindAll<UnlockArea>()) {
      if (!area->IsComingSoon()) area->SetMode(static_cast<int>(Mode::Completed));
    }
    Wait(60);
    frameSeconds = 1.0F / 60;
    LookAtTheNest();
  }
};

// So every way in or through is walkable over the width that is drawn, less the ant's radius: less half of it on
// either side.
TEST_F(Steering, AnAntsCentreReachesEveryPointOfTheDrawnFloorThatIsHalfItsRadiusFromTheWall) {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  for (const engine::Hollow* hollow : hollows) {
    min = glm::min(min, hollow->Bounds().Min());
    max = glm::max(max, hollow->Bounds().Max());
  }
  int points = 0;
  int unreached = 0;
  float deepest = 0;
  std::string deepestAt;
  for (float z = min.y; z < std::min(max.y, kSurfaceDepth); z += kProbeStep) {
    for (float x = min.x; x < max.x; x += kProbeStep) {
      const Vec2 point{x, z};
      const float gap = DrawnGap(point);
      if (gap > -kAntRadius / 2 || gap < -kNearTheWall || IsByFurniture(point)) continue;
      ++points;
      if (IsWalkable(point)) continue;
      ++unreached;
      if (-gap > deepest) {
        deepest = -gap;
        deepestAt = fmt::format("{:.2f}, {:.2f}", x, z);
      }
    }
  }
  fmt::print("{} of {} points of the floor near its wall are out of reach, the deepest {:.3f} inside at {}\n",
             unreached, points, deepest, deepestAt);
  EXPECT_EQ(unreached, 0);
}

TEST_F(Steering, APushTowardADrawnOpeningEntersIt) {
  struct Tally {
    int pushes = 0;
    int entered = 0;
    float slowest = 1;
  };
  std::map<std::string, Tally> kinds;
  for (const Opening& opening : Openings()) {
    Tally& tally = kinds[opening.kind];
    const Vec2 across = engine::Perpendicular(opening.inward);
    for (const float angle : {0.0F, 30.0F, -30.0F, 45.0F, -45.0F, 60.0F, -60.0F}) {
      const Vec2 heading =
          engine::Heading(glm::radians(angle)).x * opening.inward + engine::Heading(glm::radians(angle)).y * across;
      // Across the whole drawn mouth, less the ant's radius at either side.
      const Vec2 middle = opening.mouth + opening.inward * kAntRadius;
      const auto reach = [&](Vec2 side) {
        float reach = 0;
        while (reach < kWidestMouth && DrawnGap(middle + side * (reach + 0.01F)) < -kAntRadius) reach += 0.01F;
        return reach;
      };
      for (const float offset : {-reach(-across), 0.0F, reach(across)}) {
        // Aimed into the mouth, from where the ant can stand on that line.
        const Vec2 aim = middle + across * offset;
        if (DrawnGap(aim) > -kAntRadius) continue;
        float back = 1.0F;
        while (back > 0.3F && (!IsWalkable(aim - heading * back) || DrawnGap(aim - heading * back) > -kAntRadius)) {
          back -= 0.05F;
        }
        if (back <= 0.3F || !IsInSight(aim - heading * back, aim)) continue;
        const Push push = Steer(aim - heading * back, heading, opening, kDepth, 3);
        ++tally.pushes;
        tally.entered += push.entered ? 1 : 0;
        const float kept = push.entered ? (back + kDepth) / (push.seconds * kFullSpeed) : 0;
        tally.slowest = std::min(tally.slowest, kept);
        const Vec2 start = aim - heading * back;
        const Vec2 end = engine::Flat(PlayerAnt().Position());
        EXPECT_TRUE(push.entered) << fmt::format("{} at {} degrees, from {:.2f}, {:.2f}: it stopped at {:.2f}, {:.2f}",
                                                 opening.name, angle, start.x, start.y, end.x, end.y);
      }
    }
  }
  for (const auto& [kind, tally] : kinds) {
    fmt::print("{}: {} of {} pushes entered, the slowest at {:.2f} of full speed\n", kind, tally.entered, tally.pushes,
               tally.slowest);
  }
}

TEST_F(Steering, EveryZoneAdmitsThePlayerWhereverItsRingIsDrawnAndNowhereElse) {
  int zones = 0;
  int places = 0;
  for (const auto& zone : Scenes().FindAll<WorkSpace>()) {
    const SceneObject* ring = zone->Object().Find("Marking/Ring");
    const WorkType type = zone->Type();
    const bool admitsAnEmptyPlayer = type == WorkType::Battle || type == WorkType::Butcher ||
                                     type == WorkType::GetFood || type == WorkType::GetEgg ||
                                     type == WorkType::GetSand || type == WorkType::GetGem;
    if (ring == nullptr || !ring->IsActiveInHierarchy() || !admitsAnEmptyPlayer) {
      continue;
    }
    ++zones;
    const Vec2 center = engine::Flat(zone->Position());
    const float radius = ring->Scale().x;
    for (int turn = 0; turn < 8; ++turn) {
      const Vec2 way = engine::Heading(static_cast<float>(turn) * glm::radians(45.0F));
      for (const float share : {0.9F, 1.2F}) {
        const Vec2 place = center + way * radius * share;
        if (!IsWalkable(place)) continue;
        ++places;
        PlayerAnt().WarpTo(engine::OnFloor(place));
        Step(2);
        const auto& workers = zone->BeginWorkers();
        const bool isAdmitted = std::find(workers.begin(), workers.end(), &PlayerAnt()) != workers.end();
        EXPECT_EQ(isAdmitted, share < 1) << zone->Object().Path() << " at " << place.x << ", " << place.y;
        PlayerAnt().WarpTo(engine::OnFloor(center + Vec2(0, 3)));
        Step(2);
      }
    }
  }
  fmt::print("{} zones, {} places inside and outside their rings\n", zones, places);
  EXPECT_GE(zones, 10);
}

class FreshNest : public NestFloor {
 protected:
  void SetUp() override {
    NestFloor::SetUp();
    LookAtTheNest();
  }
};

TEST_F(FreshNest, StoppingAnywhereWithinTheFirstPlugsRingStartsTheDig) {
  const WorkSpace& zone = *Get<UnlockArea>("Nest/FirstRoom/Area").UnlockPoint();
  const Vec2 center = engine::Flat(zone.Position());
  const float radius = zone.Object().Find("Marking/Ring")->Scale().x;
  int places = 0;
  for (int step = 0; step < 16; ++step) {
    const float share = step < 8 ? 0.5F : 0.9F;
    const Vec2 place = center + engine::Heading(static_cast<float>(step) * glm::radians(45.0F)) * radius * share;
    // What of the ring is drawn: the plug and the soil hide the rest.
    if (glm::distance(place, kFirstPlug) < kPlugRadius || DrawnGap(place) > -kAntRadius / 2) continue;
    SCOPED_TRACE(fmt::format("at {:.2f}, {:.2f}", place.x, place.y));
    ++places;
    PlayerAnt().WarpTo(engine::OnFloor(place));
    EXPECT_LT(engine::FlatDistance(PlayerAnt().Position(), engine::OnFloor(place)), 0.01F) << "it cannot stand there";
    Wait(0.3F);
    EXPECT_GT(PlayerAnt().BeginPrimalWorkTime(), 0);
    PlayerAnt().WarpTo(kPlayerHome);
    Wait(0.2F);
  }
  EXPECT_GE(places, 6);
}

}  // namespace
}  // namespace game
