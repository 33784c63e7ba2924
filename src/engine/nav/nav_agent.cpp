#include "engine/nav/nav_agent.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/roster.h"
#include "engine/nav/crowd.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/walker.h"

namespace engine {
namespace {

/// The share of the way to its heading that a body turns in a second.
constexpr float kTurnRate = 20;
/// An object farther than this from its walker was moved by hand; less is rounding.
constexpr float kMovedByHand = 0.001F;
/// An ant that counted as arrived from farther off would never settle into its work.
constexpr float kLongestStoppingDistance = 0.05F;
/// On the surface a model in a lower row is this much nearer to the viewer, so that it is drawn over those behind.
constexpr float kNearerPerRow = 0.25F;

}  // namespace

NavAgent::NavAgent() : inCrowd(std::make_unique<CrowdMember>()) {}
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("stoppingDistance", stoppingDistance);
  fields.Optional("avoidancePriority", avoidancePriority);
  if (stoppingDistance < 0 || stoppingDistance >= kLongestStoppingDistance) {
    fields.Fail(fmt::format("'stoppingDistance' runs from 0 to under {}", kLongestStoppingDistance));
  }
}

void NavAgent::SwitchedOn() {
  Roster<NavAgent>::Join(this);
  surface = NavSurface::Main();
  if (!surface) return;
  walker = std::make_unique<Walker>(surface->Mesh(), Flat(Position()));
  PlaceObject();
}

void NavAgent::SwitchedOff() {
  Roster<NavAgent>::Leave(this);
  walker.reset();
  *inCrowd = {};
}

void NavAgent::SetDestination(Vec3 point) {
  if (!IsOnMesh()) return;
  FollowObject();
  walker->SetDestination(Flat(point));
}

void NavAgent::Warp(Vec3 point) {
  Object().SetPosition(point);
  if (!IsOnMesh()) return;
  walker->Warp(Flat(Position()));
  *inCrowd = {};
  PlaceObject();
}

std::optional<NavPath> NavAgent::CalculatePath(Vec3 point) const {
  if (!IsOnMesh()) return std::nullopt;
  NavMesh& mesh = surface->Mesh();
  const NavPoint from = walker->Location();
  if (from.polygon == 0) return std::nullopt;
  const std::span<const Vec2> corners = mesh.Corners(from.position, mesh.Route(from, Flat(point)));
  NavPath path{std::vector<Vec3>(corners.size())};
  std::transform(corners.begin(), corners.end(), path.corners.begin(), OnFloor);
  return path;
}

bool NavAgent::IsPathPending() const { return IsOnMesh() && walker->IsPathPending(); }

float NavAgent::RemainingDistance() const { return IsOnMesh() ? walker->RemainingDistance() : 0; }

Vec3 NavAgent::Velocity() const { return IsOnMesh() && !isStopped ? OnFloor(walker->Velocity()) : Vec3(); }

Vec3 NavAgent::CrowdOffset() const {
  const float nearer = inCrowd->body.position.y > 0 ? std::max(-inCrowd->offset.y, 0.0F) * kNearerPerRow : 0;
  return OnFloor(inCrowd->offset) + kUp * nearer;
}

float NavAgent::CrowdScale() const { return inCrowd->scale; }

void NavAgent::MoveAll(float seconds) {
  auto& crowd = Shared<std::vector<CrowdMember*>>();
  crowd.clear();
  for (NavAgent* agent : Roster<NavAgent>::Members()) {
    if (!agent->IsOnMesh()) continue;
    agent->Move(seconds);
    crowd.push_back(agent->inCrowd.get());
  }
  if (!crowd.empty() && seconds > 0) FanOut(crowd, NavSurface::Main()->Mesh(), seconds);
}

void NavAgent::Move(float seconds) {
  FollowObject();
  walker->Step(isStopped ? 0 : speed, seconds);
  PlaceObject();
  if (const auto heading = LookRotation(Velocity())) {
    Object().SetRotation(Slerp(Object().Rotation(), *heading, kTurnRate * seconds));
  }
  inCrowd->body = walker->Location();
  inCrowd->velocity = Flat(Velocity());
  inCrowd->priority = avoidancePriority;
}

void NavAgent::FollowObject() {
  if (glm::distance(Flat(Position()), walker->Position()) > kMovedByHand) Warp(Position());
}

void NavAgent::PlaceObject() { Object().SetPosition(OnFloor(walker->Position())); }

}  // namespace engine
