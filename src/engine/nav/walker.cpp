#include "engine/nav/walker.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// How far ahead a steering destination may lie.
constexpr float kShortestLead = 0.15F;
constexpr float kLongestLead = 0.6F;
/// A walker steered into a wall keeps its full speed until the wall takes more than this share of its lead.
constexpr float kFreeSlide = 0.5F;
/// Pushed into a wall so squarely that it would slide less than this share of its lead, it stays where it is, rather
/// than creep along the wall's roughness.
constexpr float kLeastSlide = 0.12F;
/// A walker that a wall holds up looks this far to either side, in this many steps, for an opening this deep.
constexpr float kSidestepReach = 0.6F;
constexpr int kSidestepTries = 6;
constexpr float kOpeningDepth = 0.4F;
/// The share of that depth which it must gain by going there.
constexpr float kLeastGain = 0.75F;
/// Narrower than this, a way is a tunnel. A walker that the wall of a room turns aside takes one that opens within
/// this many degrees of the push rather than slide on, trying this many turns, from where it is and from up to this
/// far to either side. The tunnel's width is taken this far in, past the rounding of its mouth.
constexpr float kWidestTunnel = 1.4F;
constexpr float kWidestTurn = 60;
constexpr int kTurnTries = 4;
constexpr float kTunnelAside = 0.3F;
constexpr int kTunnelAsideTries = 2;
constexpr float kTunnelDepth = 0.6F;
/// The cosine of the turn that calls a sidestep off.
constexpr float kSameHeading = 0.9F;
constexpr int kMostLeadsInAStep = 32;

}  // namespace

Walker::Walker(NavMesh& mesh, Vec2 point) : mesh(mesh), corridor(std::make_unique<dtPathCorridor>()) {
  // Moving may put a few polygons in front of the longest route.
  constexpr int kSparePolygons = 32;
  corridor->init(mesh.PolygonCount() + kSparePolygons);
  Warp(point);
}

Walker::~Walker() = default;

void Walker::Warp(Vec2 point) {
  StandAt(mesh.Place(point));
  meshRevision = mesh.Revision();
  destination.reset();
  pending = false;
  velocity = {};
  lastLead = 0;
  sidestep.reset();
}

void Walker::StandAt(NavPoint point) {
  position = point.position;
  const Vec3 start = OnFloor(position);
  corridor->reset(point.polygon, &start.x);
  corners.clear();
}

void Walker::SetDestination(Vec2 point) {
  if (point == destination || !std::isfinite(point.x + point.y)) return;
  destination = point;
  pending = true;
}

NavPoint Walker::Location() const {
  // Where a line runs exactly along an edge the corridor can fall behind, and an obstacle can close under it.
  const float* tracked = corridor->getPos();
  const bool inStep = glm::distance(position, Vec2(tracked[0], tracked[2])) < kNavTolerance;
  const NavPolygon polygon = corridor->getFirstPoly();
  return inStep && mesh.IsOpen(polygon) ? NavPoint{polygon, position} : mesh.Place(position);
}

float Walker::RemainingDistance() const {
  if (pending && destination) return glm::distance(position, *destination);
  return corners.empty() ? 0 : glm::distance(position, corners.back().position) + corners.back().distanceToEnd;
}

void Walker::Step(float speed, float seconds) {
  const bool meshChanged = std::exchange(meshRevision, mesh.Revision()) != mesh.Revision();
  if (meshChanged) StandAt(Location());
  if (corridor->getFirstPoly() == 0) return;

  const Vec2 ahead = pending && destination ? *destination - position : Vec2();
  const float lead = glm::length(ahead);
  const bool steered = lead > kShortestLead && lead < kLongestLead && std::abs(lead - lastLead) < kNavTolerance;
  if (sidestep && (!steered || glm::dot(ahead, sidestep->heading) < lead * kSameHeading)) sidestep.reset();
  if (!steered && (pending || meshChanged)) Plan();
  pending = false;
  lastLead = lead;

  const float distance = std::max(speed, 0.0F) * seconds;
  const float walked = steered ? Steer(ahead, distance) : Walk(distance);
  if (seconds > 0) velocity = direction * (walked / seconds);
}

void Walker::Plan() {
  if (!destination) return;
  const NavPoint from = Location();
  if (glm::distance(position, *destination) < kLongestLead) {
    // A near destination in a wall belongs to this side of it, even if the mesh beyond is nearer.
    const NavRoute slide = mesh.Slide(from, *destination);
    if (glm::distance(slide.end, *destination) < kNavTolerance ||
        glm::distance(mesh.Place(*destination).position, *destination) > kNavTolerance) {
      Follow(slide);
      return;
    }
  }
  Follow(mesh.Route(from, *destination));
}

void Walker::Follow(const NavRoute& route) {
  const Vec3 start = OnFloor(position);
  const Vec3 end = OnFloor(route.end);
  corridor->reset(route.polygons.front(), &start.x);
  corridor->setCorridor(&end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));

  corners.clear();
  if (glm::distance(position, route.end) < kNavTolerance) return;
  const std::span<const Vec2> line = mesh.Corners(position, route);
  Corner corner{route.end};
  for (std::size_t index = line.size(); index > 1; --index) {
    corner = {line[index - 1], corner.distanceToEnd + glm::distance(corner.position, line[index - 1])};
    corners.push_back(corner);
  }
}

/// Goes along the corners, and gives the distance covered.
float Walker::Walk(float distance) {
  float walked = 0;
  while (walked < distance && !corners.empty()) {
    const Vec2 next = corners.back().position;
    const float gap = glm::distance(position, next);
    if (gap > 0) direction = (next - position) / gap;
    if (gap <= distance - walked) {
      position = next;
      walked += gap;
      corners.pop_back();
    } else {
      position += direction * (distance - walked);
      walked = distance;
    }
    mesh.Advance(*corridor, position);
  }
  return walked;
}

/// A point just inside an opening to either side, when a wall holds the walker up, or a tunnel round the corner, when
/// the wall of a room turns it aside.
std::optional<Walker::Sidestep> Walker::FindSidestep(Vec2 ahead) {
  const NavPoint from = Location();
  const float lead = glm::length(ahead);
  const Vec2 heading = ahead / lead;
  const NavRoute slide = mesh.Slide(from, position + ahead);
  if (glm::distance(slide.end, position + ahead) < kNavTolerance) return {};
  if (glm::distance(position, slide.end) >= lead * (1 - kFreeSlide)) {
    return FindTunnel(from, ahead, {slide.polygons.back(), slide.end});
  }

  const Vec2 right(heading.y, -heading.x);
  for (int tries = 1; tries <= kSidestepTries; ++tries) {
    const float reach = kSidestepReach * static_cast<float>(tries) / kSidestepTries;
    for (const float way : {reach, -reach}) {
      const NavRoute aside = mesh.Slide(from, position + right * way);
      const Vec2 end = mesh.Slide({aside.polygons.back(), aside.end}, aside.end + heading * kOpeningDepth).end;
      if (glm::dot(end - position, heading) >= kOpeningDepth * kLeastGain) return Sidestep{heading, end};
    }
  }
  return {};
}

/// `slid` is where the wall turned the push aside to. A push that meets the far side of a tunnel's mouth would rather
/// slide along the room's wall, which lines up with it better than the way in.
std::optional<Walker::Sidestep> Walker::FindTunnel(NavPoint from, Vec2 ahead, NavPoint slid) {
  // Sliding along the wall of a tunnel, it is in one already.
  const Vec2 along = glm::normalize(slid.position - position);
  if (IsTunnel(mesh.Ray(from, position + along * kTunnelDepth), along)) return {};

  const Vec2 heading = glm::normalize(ahead);
  const Vec2 right(heading.y, -heading.x);
  for (int steps = 0; steps <= kTunnelAsideTries; ++steps) {
    const float reach = kTunnelAside * static_cast<float>(steps) / kTunnelAsideTries;
    for (const float side : {1.0F, -1.0F}) {
      const NavRoute aside = mesh.Slide(from, position + right * (side * reach));
      const NavPoint start{aside.polygons.back(), aside.end};
      for (int tries = 1; tries <= kTurnTries; ++tries) {
        const float turn = glm::radians(kWidestTurn) * static_cast<float>(tries) / kTurnTries;
        const Vec2 way = heading * std::cos(turn) + right * (side * std::sin(turn));
        const NavPoint in = mesh.Ray(start, start.position + way * kTunnelDepth);
        if (glm::distance(in.position, start.position) < kTunnelDepth - kNavTolerance) continue;
        if (IsTunnel(in, way)) return Sidestep{heading, in.position};
      }
    }
  }
  return {};
}

/// Whether the floor across `way` at `at`, furniture aside, is as narrow as a tunnel.
bool Walker::IsTunnel(NavPoint at, Vec2 way) {
  float width = 0;
  for (const float side : {1.0F, -1.0F}) {
    const Vec2 across = at.position + Perpendicular(way) * (side * kWidestTunnel);
    width += glm::distance(at.position, mesh.Ray(at, across, true).position);
  }
  return width < kWidestTunnel - kNavTolerance;
}

/// Chases a point that stays `ahead` of the walker, and gives the distance covered.
float Walker::Steer(Vec2 ahead, float distance) {
  float walked = 0;
  for (int leads = 0; leads < kMostLeadsInAStep; ++leads) {
    if (!sidestep) sidestep = FindSidestep(ahead);
    const NavRoute way = sidestep ? mesh.Route(Location(), sidestep->end) : mesh.Slide(Location(), position + ahead);
    if (!sidestep && glm::distance(way.end, position) < glm::length(ahead) * kLeastSlide) {
      destination = position;
      corners.clear();
      break;
    }
    destination = way.end;
    Follow(way);
    if (corners.empty()) {
      sidestep.reset();
      break;
    }
    const float pace = sidestep ? 1 : std::min(RemainingDistance() / (glm::length(ahead) * (1 - kFreeSlide)), 1.0F);
    const float covered = Walk(distance * pace);
    walked += covered;
    if (!corners.empty()) break;
    sidestep.reset();
    distance -= covered / pace;
  }
  return walked;
}

}  // namespace engine
