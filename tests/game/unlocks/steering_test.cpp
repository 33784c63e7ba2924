// Steering the player ant by the joystick through every opening of the shipped nest, once it is all dug out.
#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>

#include "engine/draw/model_view.h"
#include "engine/ground/hollow.h"
#include "engine/ground/nest_wall.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/queen.h"
#include "game/colony/items/item.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/work/work_type.h"
#include "game/foundation/pool_manager.h"
#include "nest_fixture.h"
#include "support/player_body.h"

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
/// A drag onto a ring starts this far out from it, and a person gives it this long to get there.
constexpr float kApproach = 1;
constexpr float kLongestDrag = 2;
/// How much of a job shows that it is under way, and how long that may take at the slowest.
constexpr float kWellUnderWay = 0.6F;
constexpr float kLongestJob = 4;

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

  /// Puts the player ant at `start`, heading along `heading`; false where that is on a ring, whose job would come
  /// first.
  bool StandClear(Vec2 start, Vec2 heading) {
    PlayerAnt().WarpTo(engine::OnFloor(start));
    test::Face(PlayerAnt(), heading);
    Step();
    return !PlayerAnt().IsAnyWorking();
  }

  /// A person's drag straight at the middle of a ring of `radius`, lifted once the ant's body first lies on the ring,
  /// or once its middle does. False when it never got there.
  bool DragOnto(const WorkSpace& zone, float radius, bool isMiddleOn) {
    const Vec2 center = engine::Flat(zone.Position());
    const engine::Collider& trigger = *zone.Object().Get<engine::Collider>();
    const engine::Collider& body = *PlayerAnt().Object().Get<engine::Collider>();
    Press(kThumb);
    DragTo(kThumb + glm::normalize(center - engine::Flat(PlayerAnt().Position())) * 250.0F);
    const bool isReached = WaitUntil(
        [&] {
          const Vec2 middle = engine::Flat(PlayerAnt().Position());
          return isMiddleOn ? glm::distance(middle, center) <= radius : trigger.Outline().Touches(body.Outline());
        },
        kLongestDrag);
    Release();
    return isReached;
  }

  /// Whether most of a job is done in a zone that has the player ant.
  static bool IsWellUnderWay() {
    const auto& works = PlayerAnt().BeginWorks();
    return std::any_of(works.begin(), works.end(), [](const WorkSpace* zone) {
      const float done = zone->IsSpreadWork() ? PlayerAnt().BeginPrimalWorkTime() : zone->BeginWorkTime();
      return done >= kWellUnderWay * zone->BaseWorkTime();
    });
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

/// How the player ant stands to a zone's ring, and whether the zone should take it in there.
struct Stance {
  std::string_view name;
  /// From the ring, outward, in lengths of the body's reach from its middle toward the ring.
  float bodies;
  bool isAdmitted;
};

constexpr std::array kStances{
    Stance{"its middle within the ring", -0.5F, true},
    Stance{"its body half on the ring", 0.5F, true},
    Stance{"the edge of its body on the ring", 0.85F, true},
    Stance{"its body clear of the ring", 1.2F, false},
};

/// A stance, with the ant heading straight at the ring or across the way to it, and how far its body then reaches
/// toward the ring from its middle.
struct Posture {
  Stance stance;
  Vec2 heading;
  float reach;
};

std::vector<Posture> Stances(Vec2 way) {
  std::vector<Posture> postures;
  for (const Stance& stance : kStances) {
    postures.push_back({stance, -way, test::kBodyReachAhead});
    postures.push_back({stance, engine::Perpendicular(way), test::kBodyReachAside});
  }
  return postures;
}

/// The radius of a ring as it is drawn: its model is one unit across.
float DrawnRadius(engine::ModelView& ring) { return glm::length(Vec3(ring.Matrix() * engine::Vec4(0.5F, 0, 0, 0))); }

/// What a zone's job wants the player ant to carry before it is taken in.
std::string_view LoadFor(WorkType type) {
  switch (type) {
    case WorkType::StashFood:
    case WorkType::FeedFood:
      return "1";
    case WorkType::TrashSand:
      return "0";
    case WorkType::SetEgg:
      return "2";
    default:
      return "";
  }
}

/// Every kind of zone open at once, as the player meets them in a colony that has grown.
class EveryZone : public Steering {
 protected:
  void SetUp() override {
    Steering::SetUp();
    // The store holds food, an egg waits at the queen and a fighter lies spent; and no feeder comes to take the
    // food, feed the queen or raise the fighter.
    for (const auto& worker : Scenes().FindAll<Worker>()) {
      if (worker->Type() == WorkerType::Sheff) worker->SetActive(false);
    }
    ItemBox& store = *AntsManager::Main()->GetFoodBox();
    for (int piece = 0; piece < 20; ++piece) store.AddOverFlowItem(ItemType::Food);
    store.OnChange();
    Queen::Main()->MyBox().Enqueue(Item::TakeFromPool(ItemType::Egg));
    for (const auto& worker : Scenes().FindAll<Worker>()) {
      if (worker->Type() == WorkerType::Battle && worker->IsActive()) {
        worker->TakeDamage(worker->HPValue(), false);
        break;
      }
    }
    // The spent guard lies beside the upgrade pad, which would open the menu and stop the game.
    Find("Nest/UpgradeRoom/Pad").SetActive(false);
    Wait(1);
  }

  /// The zones with a ring, the queen's first, while she still eats: the colony feeds her on toward her next egg.
  std::vector<engine::Handle<WorkSpace>> RingedZones() {
    auto zones = Scenes().FindAll<WorkSpace>();
    std::erase_if(zones, [](const engine::Handle<WorkSpace>& zone) { return !zone->Object().Find("Marking/Ring"); });
    std::stable_partition(zones.begin(), zones.end(), [](const engine::Handle<WorkSpace>& zone) {
      return zone->Object().Parent()->Get<Queen>() != nullptr;
    });
    return zones;
  }

  /// Whether its ring is drawn and it takes in whoever comes: a bed that has its ant no longer does.
  static bool IsOpen(const WorkSpace& zone) {
    return zone.Active() && zone.Object().Find("Marking/Ring")->IsActiveInHierarchy();
  }

  static bool IsTakenIn(const WorkSpace& zone) {
    const auto& workers = zone.BeginWorkers();
    return std::find(workers.begin(), workers.end(), &PlayerAnt()) != workers.end();
  }

  static float RingRadius(const WorkSpace& zone) {
    return DrawnRadius(*zone.Object().Find("Marking/Ring")->Get<engine::ModelView>());
  }

  /// Home, with what the zone's job wants carried and nothing else.
  void LoadFor(const WorkSpace& zone) {
    ItemBox& carried = PlayerAnt().MyBox();
    PlayerAnt().WarpTo(kPlayerHome);
    Wait(Item::JumpAnimateDuration + 0.05F);
    while (Item* item = carried.DequeueAnyItem()) PoolManager::RePool(*item);
    for (const char digit : ::game::LoadFor(zone.Type())) carried.Enqueue(Item::TakeFromPool(ItemType(digit - '0')));
    Wait(Item::JumpAnimateDuration + 0.05F);
  }
};

TEST_F(EveryZone, TakesInThePlayerWhereverItsBodyLiesOnTheRingAsDrawnAndNowhereElse) {
  std::set<WorkType> kinds;
  int places = 0;
  for (const auto& zone : RingedZones()) {
    if (!IsOpen(*zone)) continue;
    const float radius = RingRadius(*zone);
    EXPECT_NEAR(radius, zone->Object().Get<engine::Collider>()->Outline().radius, 0.005F) << zone->Object().Path();
    for (int turn = 0; turn < 8; ++turn) {
      const Vec2 way = engine::Heading(static_cast<float>(turn) * glm::radians(45.0F));
      for (const auto& [stance, heading, reach] : Stances(way)) {
        LoadFor(*zone);
        // A spent ant's zone goes home with it.
        const Vec2 place = engine::Flat(zone->Position()) + way * (radius + stance.bodies * reach);
        if (!IsWalkable(place)) continue;
        PlayerAnt().WarpTo(engine::OnFloor(place));
        test::Face(PlayerAnt(), heading);
        Step(2);
        ++places;
        kinds.insert(zone->Type());
        const auto& workers = zone->BeginWorkers();
        const bool isAdmitted = std::find(workers.begin(), workers.end(), &PlayerAnt()) != workers.end();
        EXPECT_EQ(isAdmitted, stance.isAdmitted)
            << zone->Object().Path() << " with " << stance.name << " heading " << heading.x << ", " << heading.y;
        // A shared job keeps what its timer held when the ant left: these glimpses must not add up to one.
        zone->ResetWorkTimer();
      }
    }
  }
  fmt::print("{} kinds of zone, {} places on and off their rings\n", kinds.size(), places);
  EXPECT_EQ(kinds, (std::set{WorkType::GetFood, WorkType::StashFood, WorkType::FeedFood, WorkType::GetEgg,
                             WorkType::SetEgg, WorkType::TrashSand, WorkType::GetGem}));
}

TEST_F(EveryZone, StartsItsWorkWhenADragEndsWithThePlayersBodyAcrossItsRing) {
  // A person drags toward a ring and lifts the finger once the ant is drawn across it: as its body first reaches the
  // ring, or once its middle is on it. Then the ant turns to its work, and must stay taken in while it does.
  std::set<WorkType> kinds;
  int drags = 0;
  // A job done by the player anywhere: where two rings lie so close that the body lies on both, the one it reached
  // first works.
  const auto zones = RingedZones();
  bool isDone = false;
  std::vector<std::pair<engine::Handle<WorkSpace>, engine::HandlerId>> completions;
  for (const auto& zone : zones) {
    completions.emplace_back(zone, zone->OnComplete.Add(engine::Owner::Nobody(), [&] { isDone |= IsTakenIn(*zone); }));
  }
  for (const float rate : {20.0F, 60.0F, 144.0F}) {
    frameSeconds = 1 / rate;
    for (const auto& zone : zones) {
      const Vec2 center = engine::Flat(zone->Position());
      const float radius = RingRadius(*zone);
      for (int turn = 0; turn < 8; ++turn) {
        const Vec2 way = engine::Heading(static_cast<float>(turn) * glm::radians(45.0F));
        const Vec2 start = center + way * (radius + kApproach);
        if (!IsWalkable(start) || !IsInSight(start, center)) continue;
        for (const bool isMiddleOn : {false, true}) {
          if (!IsOpen(*zone)) continue;
          SCOPED_TRACE(fmt::format("{} from {:.2f}, {:.2f}, lifted with {} on the ring, at {}", zone->Object().Path(),
                                   start.x, start.y, isMiddleOn ? "its middle" : "its body", rate));
          LoadFor(*zone);
          if (!StandClear(start, -way)) continue;
          isDone = false;
          if (!DragOnto(*zone, radius, isMiddleOn)) continue;
          ++drags;
          kinds.insert(zone->Type());
          // Most of the job done, or all of it: a bed or the queen's egg is not used up by every drag.
          const auto isWellUnderWay = [&] { return isDone || IsWellUnderWay(); };
          EXPECT_TRUE(WaitUntil(isWellUnderWay, kLongestJob))
              << "stopped at " << PlayerAnt().Position().x << ", " << PlayerAnt().Position().z;
          // A shared job keeps what its timer held when the ant left: these drags must not add up to one.
          for (const auto& any : zones) any->ResetWorkTimer();
        }
      }
    }
  }
  for (const auto& [zone, done] : completions) zone->OnComplete.Remove(done);
  fmt::print("{} drags onto {} kinds of zone\n", drags, kinds.size());
  EXPECT_EQ(kinds, (std::set{WorkType::GetFood, WorkType::StashFood, WorkType::FeedFood, WorkType::GetEgg,
                             WorkType::SetEgg, WorkType::TrashSand, WorkType::GetGem}));
}

TEST_F(EveryZone, ThePlayerFeedsTheQueenItsWholeLoadWhereverADragLeftItOnHerRing) {
  // Each feeding ends her job and she sets the next at once: the ant, turned to her, must be on her ring for it.
  const WorkSpace& zone = *Queen::Main()->Object().Find("Feeding")->Get<WorkSpace>();
  const Vec2 center = engine::Flat(zone.Position());
  const float radius = RingRadius(zone);
  ItemBox& carried = PlayerAnt().MyBox();
  int drags = 0;
  for (const float rate : {20.0F, 60.0F, 144.0F}) {
    frameSeconds = 1 / rate;
    for (int turn = 0; turn < 8; ++turn) {
      const Vec2 way = engine::Heading(static_cast<float>(turn) * glm::radians(45.0F));
      const Vec2 start = center + way * (radius + kApproach);
      if (!IsWalkable(start) || !IsInSight(start, center)) continue;
      SCOPED_TRACE(fmt::format("from {:.2f}, {:.2f} at {}", start.x, start.y, rate));
      // Far from her next egg, with none of hers about, so that she eats all the ant brings.
      Queen& queen = *Queen::Main();
      while (Item* egg = queen.MyBox().DequeueAnyItem()) PoolManager::RePool(*egg);
      const std::vector<int>& thresholds = queen.ExpLine();
      const int level = std::clamp(queen.Level().Value(), 0, static_cast<int>(thresholds.size()) - 1);
      queen.Level().SetValue(level);
      queen.Exp().SetValue(level > 0 ? thresholds.at(level - 1) : 0);
      queen.UpdateEatActive();
      LoadFor(zone);
      while (!carried.IsMax()) carried.Enqueue(Item::TakeFromPool(ItemType::Food));
      Wait(Item::JumpAnimateDuration + 0.05F);
      ASSERT_TRUE(queen.IsEatActive());
      if (!StandClear(start, -way) || !DragOnto(zone, radius, false)) continue;
      ++drags;
      const Vec3 stoppedAt = PlayerAnt().Position();
      EXPECT_TRUE(WaitUntil([&] { return !carried.FindItem(ItemType::Food); }, kLongestJob * 3))
          << carried.Items().size() << " pieces left";
      EXPECT_EQ(PlayerAnt().Position(), stoppedAt);
    }
  }
  EXPECT_GE(drags, 9);
}

class FreshNest : public NestFloor {
 protected:
  void SetUp() override {
    NestFloor::SetUp();
    LookAtTheNest();
  }
};

TEST_F(FreshNest, TheDigStartsWhereverThePlayersBodyLiesOnTheFirstPlugsRingAndNowhereElse) {
  const WorkSpace& zone = *Get<UnlockArea>("Nest/FirstRoom/Area").UnlockPoint();
  const Vec2 center = engine::Flat(zone.Position());
  const float radius = DrawnRadius(*zone.Object().Find("Marking/Ring")->Get<engine::ModelView>());
  int places = 0;
  for (int turn = 0; turn < 8; ++turn) {
    const Vec2 way = engine::Heading(static_cast<float>(turn) * glm::radians(45.0F));
    for (const auto& [stance, heading, reach] : Stances(way)) {
      const Vec2 place = center + way * (radius + stance.bodies * reach);
      // Where the ant can stand in sight: the plug and the soil hide the rest.
      if (glm::distance(place, kFirstPlug) < kPlugRadius || DrawnGap(place) > -kAntRadius / 2 || !IsWalkable(place)) {
        continue;
      }
      SCOPED_TRACE(fmt::format("at {:.2f}, {:.2f} with {}, heading {:.2f}, {:.2f}", place.x, place.y, stance.name,
                               heading.x, heading.y));
      ++places;
      while (Item* item = PlayerAnt().MyBox().DequeueAnyItem()) PoolManager::RePool(*item);
      PlayerAnt().WarpTo(engine::OnFloor(place));
      test::Face(PlayerAnt(), heading);
      Wait(0.3F);
      const auto& workers = zone.BeginWorkers();
      EXPECT_EQ(std::find(workers.begin(), workers.end(), &PlayerAnt()) != workers.end(), stance.isAdmitted);
      if (stance.isAdmitted) {
        EXPECT_GT(PlayerAnt().BeginPrimalWorkTime(), 0) << "the dig has not begun";
      }
      PlayerAnt().WarpTo(kPlayerHome);
      Wait(0.2F);
    }
  }
  EXPECT_GE(places, 10);
}

TEST_F(FreshNest, TheFirstDigAndTheDoorStartWhenADragEndsWithThePlayersBodyAcrossTheirRings) {
  const WorkSpace& plug = *Get<UnlockArea>("Nest/FirstRoom/Area").UnlockPoint();
  const WorkSpace& door = Get<WorkSpace>("Colony/Door");
  ItemBox& carried = PlayerAnt().MyBox();
  int drags = 0;
  for (const float rate : {20.0F, 60.0F, 144.0F}) {
    frameSeconds = 1 / rate;
    for (const WorkSpace* zone : {&plug, &door}) {
      const Vec2 center = engine::Flat(zone->Position());
      const float radius = DrawnRadius(*zone->Object().Find("Marking/Ring")->Get<engine::ModelView>());
      for (int turn = 0; turn < 8; ++turn) {
        const Vec2 way = engine::Heading(static_cast<float>(turn) * glm::radians(45.0F));
        const Vec2 start = center + way * (radius + kApproach);
        if (!IsWalkable(start) || !IsInSight(start, center)) continue;
        for (const bool isMiddleOn : {false, true}) {
          SCOPED_TRACE(fmt::format("{} from {:.2f}, {:.2f}, lifted with {} on the ring, at {}", zone->Object().Path(),
                                   start.x, start.y, isMiddleOn ? "its middle" : "its body", rate));
          // Home, heading down the shaft, where its body lies on neither ring.
          PlayerAnt().WarpTo(kPlayerHome);
          test::Face(PlayerAnt(), {0, -1});
          Wait(Item::JumpAnimateDuration + 0.05F);
          while (Item* item = carried.DequeueAnyItem()) PoolManager::RePool(*item);
          // To the door with a full load, as from the dig.
          while (zone == &door && !carried.IsMax()) carried.Enqueue(Item::TakeFromPool(ItemType::Sand));
          Wait(Item::JumpAnimateDuration + 0.05F);
          if (!StandClear(start, -way) || !DragOnto(*zone, radius, isMiddleOn)) continue;
          ++drags;
          EXPECT_TRUE(WaitUntil(IsWellUnderWay, kLongestJob))
              << "stopped at " << PlayerAnt().Position().x << ", " << PlayerAnt().Position().z;
        }
      }
    }
  }
  EXPECT_GE(drags, 18);
}

}  // namespace
}  // namespace game
