#include "playtest/players/pilot.h"

#include <algorithm>
#include <array>

#include "engine/core/device.h"
#include "engine/ui/pointers.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/input_manager.h"

namespace playtest {
namespace {

using engine::Flat;
using engine::FlatDistance;
using engine::Vec2;
using engine::Vec3;

/// Where a thumb likes to go down, as shares of the screen.
constexpr std::array<std::array<float, 2>, 3> kGrips{{{0.5F, 0.3F}, {0.5F, 0.55F}, {0.25F, 0.75F}}};
/// A full drag, as a share of the screen's shorter side.
constexpr float kDragLength = 0.2F;

/// A corner has been rounded once it is this near, and also nearer than a crawl would get in a frame. Skipping one
/// sooner steers into the wall behind it.
constexpr float kCornerReached = 0.03F;
constexpr float kCrawlingSpeed = 0.6F;
constexpr float kArrivalDistance = 0.08F;
/// A zone whose middle is this near to the place is the one that was meant.
constexpr float kSameSpot = 0.3F;
/// A place that is this far away has walked off.
constexpr float kLeftBehind = 0.7F;
constexpr float kStepOutDistance = 2;

constexpr float kSecondsToStop = 0.1F;
constexpr float kSecondsToRetry = 1.5F;
constexpr float kLongestStepOut = 2;
constexpr float kSecondsToRegrip = 0.25F;

}  // namespace

void Pilot::Attend(Place target, Finger& finger, float seconds) {
  if (target.Get() != place.Get()) Enter(Stage::Walking);
  place = target;
  if (!place || !game::InputManager::Main()->IsActive()) return finger.Lift();
  switch (stage) {
    case Stage::Walking:
      return Walk(finger, seconds);
    case Stage::Standing:
      return Stand(finger, seconds);
    case Stage::SteppingOut:
      return StepOut(finger, seconds);
  }
}

bool Pilot::IsAtWork() const { return stage == Stage::Standing && world.Ant().IsAnyWorking(); }

std::optional<Vec2> Pilot::FindGrip() {
  for (const auto [x, y] : kGrips) {
    const Vec2 pixel = engine::Shared<engine::Screen>().Size() * Vec2{x, y};
    const engine::SceneObject* hit = engine::TouchTargetAt(pixel);
    if (hit != nullptr && hit->GetAbove<game::InputManager>() != nullptr) return pixel;
  }
  return {};
}

void Pilot::Enter(Stage next) {
  stage = next;
  stageSeconds = 0;
}

void Pilot::Walk(Finger& finger, float seconds) {
  stageSeconds = IsInZoneOfPlace() ? stageSeconds + seconds : 0;
  if (stageSeconds > kSecondsToStop || !SteerTo(place->Position(), finger, seconds)) {
    finger.Lift();
    Enter(Stage::Standing);
  }
}

void Pilot::Stand(Finger& finger, float seconds) {
  finger.Lift();
  const bool isNear = FlatDistance(world.Ant().Position(), place->Position()) < kLeftBehind;
  // Where zones overlap, the work that comes first is done first.
  const bool isBusy = IsInZoneOfPlace() || (isNear && world.Ant().IsAnyWorking());
  stageSeconds = isBusy ? 0 : stageSeconds + seconds;
  if (!isNear && stageSeconds > kSecondsToStop) {
    Enter(Stage::Walking);
  } else if (stageSeconds > kSecondsToRetry) {
    wayOut = FindWayOut();
    Enter(Stage::SteppingOut);
  }
}

void Pilot::StepOut(Finger& finger, float seconds) {
  stageSeconds += seconds;
  if (stageSeconds > kLongestStepOut || !SteerTo(wayOut, finger, seconds)) Enter(Stage::Walking);
}

bool Pilot::SteerTo(Vec3 point, Finger& finger, float seconds) {
  const engine::NavPath path = world.PathTo(point);
  // A fast ant on long frames would otherwise hop back and forth over its goal.
  const float halfStep = world.Ant().MoveSpeed() * seconds / 2;
  if (engine::PathLength(path) <= kArrivalDistance + halfStep) return false;
  const Vec3 here = world.Ant().Position();
  const float reached = std::min(kCornerReached, kCrawlingSpeed * seconds);
  const auto corner = std::find_if(path.corners.begin() + 1, path.corners.end() - 1,
                                   [&](Vec3 next) { return FlatDistance(here, next) > reached; });
  Drag(Flat(engine::Direction(*corner - here)), finger, seconds);
  return true;
}

void Pilot::Drag(Vec2 direction, Finger& finger, float seconds) {
  if (!finger.IsDown()) {
    slackSeconds = 0;
    if (const auto pixel = FindGrip()) finger.Hold(grip = *pixel);
    return;
  }
  // Whatever came up in between may have taken the finger from the joystick.
  slackSeconds = game::Player::Main()->Vel() == Vec3(0) ? slackSeconds + seconds : 0;
  if (slackSeconds > kSecondsToRegrip) return finger.Lift();
  const Vec2 screen = engine::Shared<engine::Screen>().Size();
  finger.Hold(grip + direction * (kDragLength * std::min(screen.x, screen.y)));
}

bool Pilot::IsInZoneOfPlace() const {
  const auto& zones = world.Ant().BeginWorks();
  return !zones.empty() && zones.front() && FlatDistance(zones.front()->Position(), place->Position()) < kSameSpot;
}

Vec3 Pilot::FindWayOut() const {
  const Vec3 here = world.Ant().Position();
  Vec3 farthest = here;
  for (const Vec3& direction : {engine::kForward, engine::kRight, -engine::kForward, -engine::kRight}) {
    const engine::NavPath path = world.PathTo(here + direction * kStepOutDistance);
    if (path.corners.empty() || engine::PathLength(path) > 2 * kStepOutDistance) continue;
    if (FlatDistance(here, path.corners.back()) > FlatDistance(here, farthest)) farthest = path.corners.back();
  }
  return farthest;
}

}  // namespace playtest
