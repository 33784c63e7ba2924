/*
 * Answers where a point lies on a Detour mesh of one tile and which way leads from one point to
 * another. Closing or opening an obstacle recounts the closers of its polygons, relabels the
 * islands of connected open polygons and raises the revision. Routes compare island labels first:
 * within one island a search keeps to open polygons, between two it may cross closed ones to find
 * what bars the way. Slide, Ray and a fresh Search all write to `foundPolygons`, so a route from
 * Slide must be used before the next of them runs.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

// The header spells the type out to stay free of Detour; arrays of it go straight to Detour, so
// the two must match.
static_assert(std::is_same_v<NavPolygon, dtPolyRef>);

constexpr unsigned short kOpenFlag = 1;
constexpr unsigned short kClosedFlag = 2;
constexpr unsigned char kOpenArea = 0;
constexpr unsigned char kClosedArea = 1;
/// So dear that a search crosses as few obstacles as it can, however long the way round.
constexpr float kClosedCost = 1000;
constexpr int kNoIsland = -1;

constexpr std::size_t kMemoCount = 1021;
constexpr std::size_t kMemoStride = 389;

constexpr float kFirstSearchReach = 0.05F;
constexpr float kSearchGrowth = 4;
/// Goals are kept within this distance of the origin on each axis, far beyond any nest.
constexpr float kWorldReach = 1000;
/// No obstacle is wider.
constexpr float kObstacleReach = 2;

/// A point in the form that Detour takes.
class Floats {
 public:
  explicit Floats(Vec2 point) : point(OnFloor(point)) {}
  operator const float*() const { return &point.x; }  // NOLINT(google-explicit-constructor)

 private:
  // Holds the floats that the pointer refers to, so a temporary serves for one call and no longer.
  Vec3 point;
};

// Detour may deliver one query in several batches, and for_each copies `visit` each time, so
// whatever it gathers must be captured by reference.
template <class Visit>
class PolygonVisitor final : public dtPolyQuery {
 public:
  explicit PolygonVisitor(Visit visit) : visit(visit) {}
  void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    std::for_each(refs, refs + count, visit);
  }

 private:
  Visit visit;
};

const dtMeshTile& OnlyTile(const dtNavMesh& mesh) { return *mesh.getTile(0); }

}  // namespace

// `baked` is declared first because the polygon numbers and counts below are read from it.
NavMesh::NavMesh(const NavLayout& layout)
    : baked(Bake(layout)),
      query(std::make_unique<dtNavMeshQuery>()),
      openOnly(std::make_unique<dtQueryFilter>()),
      throughObstacles(std::make_unique<dtQueryFilter>()),
      firstPolygon(baked.detour->getPolyRefBase(&OnlyTile(*baked.detour))),
      polygons(OnlyTile(*baked.detour).header->polyCount),
      closedObstacles(layout.obstacles.size()),
      memos(kMemoCount),
      foundPolygons(polygons.size()),
      foundPoints(polygons.size() + 2) {
  // With a node for every polygon no search is ever cut short.
  constexpr int kFewestNodes = 64;
  query->init(baked.detour.get(), PolygonCount() + kFewestNodes);
  openOnly->setIncludeFlags(kOpenFlag);
  throughObstacles->setAreaCost(kClosedArea, kClosedCost);
  FindIslands();
}

NavMesh::~NavMesh() = default;

// References within the tile are consecutive, so the difference is the index into its polygons.
// Reference 0 has no number, which is why IsOpen tests for it first.
int NavMesh::Number(NavPolygon polygon) const { return static_cast<int>(polygon - firstPolygon); }

Vec2 NavMesh::Center(NavPolygon polygon) const {
  const dtMeshTile& tile = OnlyTile(*baked.detour);
  const dtPoly& outline = tile.polys[Number(polygon)];
  Vec2 sum;
  for (const std::size_t vertex : std::span(outline.verts, outline.vertCount)) {
    sum += Vec2(tile.verts[vertex * 3], tile.verts[vertex * 3 + 2]);
  }
  return sum / static_cast<float>(outline.vertCount);
}

bool NavMesh::IsOpen(NavPolygon polygon) const { return polygon != 0 && Island(polygon) != kNoIsland; }

void NavMesh::SetClosed(int obstacle, bool closed) {
  // A repeated close would count twice, and one opening would then leave the polygons closed.
  if (closedObstacles[obstacle] == closed) return;
  closedObstacles[obstacle] = closed;
  // Obstacles may overlap: a polygon under two of them opens only when its count is back to 0.
  for (const int number : baked.obstaclePolygons[obstacle]) polygons[number].closers += closed ? 1 : -1;
  FindIslands();
  ++revision;
}

// Floods outward from each polygon in turn and labels what it reaches with the seed's number. If 0
// to 2 are linked, 3 is closed and 4 stands apart, the labels are 0, 0, 0, -1, 4.
void NavMesh::FindIslands() {
  for (int number = 0; number < PolygonCount(); ++number) {
    const bool open = polygons[number].closers == 0;
    baked.detour->setPolyFlags(firstPolygon + number, open ? kOpenFlag : kClosedFlag);
    baked.detour->setPolyArea(firstPolygon + number, open ? kOpenArea : kClosedArea);
    polygons[number].island = kNoIsland;
  }
  const dtMeshTile& tile = OnlyTile(*baked.detour);
  std::vector<int> waiting;
  for (int island = 0; island < PolygonCount(); ++island) {
    waiting.push_back(island);
    while (!waiting.empty()) {
      const int number = waiting.back();
      waiting.pop_back();
      // A polygon may be waiting several times over; its label, cleared above for all, ends the
      // flood.
      if (polygons[number].closers > 0 || polygons[number].island != kNoIsland) continue;
      polygons[number].island = island;
      for (unsigned link = tile.polys[number].firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
        waiting.push_back(Number(tile.links[link].ref));
      }
    }
  }
}

Vec2 NavMesh::Closest(NavPolygon polygon, Vec2 point) const {
  Vec3 closest;
  query->closestPointOnPolyBoundary(polygon, Floats(point), &closest.x);
  return Flat(closest);
}

NavPoint NavMesh::Nearest(Vec2 point, const std::function<bool(NavPolygon)>& accepts) const {
  point = glm::clamp(point, -kWorldReach, kWorldReach);
  // If nothing is accepted, polygon 0 goes back with the clamped point.
  NavPoint nearest{0, point};
  float least = std::numeric_limits<float>::max();
  PolygonVisitor visitor([&](NavPolygon polygon) {
    if (!accepts(polygon)) return;
    const Vec2 closest = Closest(polygon, point);
    if (const float distance = glm::distance(closest, point); distance < least) {
      least = distance;
      nearest = {polygon, closest};
    }
  });
  // A find is the nearest only if the box searched holds the whole circle through it.
  for (float reach = kFirstSearchReach; reach < 2 * kSearchGrowth * kWorldReach; reach *= kSearchGrowth) {
    const Vec3 halfBox(reach);
    // This filter lets closed polygons through as well, so `accepts` alone decides.
    query->queryPolygons(Floats(point), &halfBox.x, throughObstacles.get(), &visitor);
    // With a reach of 0.2, a find 0.25 away in the box's corner may be beaten by one 0.21 away
    // just outside its side, so the box grows to 0.8 and the search runs again.
    if (least <= reach) break;
  }
  return nearest;
}

NavPoint NavMesh::NearestOfAll(Vec2 point) const {
  return Nearest(point, [](NavPolygon) { return true; });
}

NavPoint NavMesh::Place(Vec2 point) const {
  const NavPoint nearest = NearestOfAll(point);
  if (IsOpen(nearest.polygon)) return nearest;

  const auto isOpen = [this](NavPolygon polygon) { return IsOpen(polygon); };
  const NavPoint open = Nearest(point, isOpen);
  // A point on the very rim of an obstacle touches open floor already and needs no choice of side.
  const bool isOnlyAtItsEdge = glm::distance(open.position, nearest.position) < kNavTolerance;
  // Leaving here when nothing is open also keeps Island from being asked about polygon 0 below.
  if (open.polygon == 0 || isOnlyAtItsEdge) return open;

  const NavPoint entrance = Nearest({}, isOpen);
  const NavPoint outside =
      Nearest(point, [&](NavPolygon polygon) { return Island(polygon) == Island(entrance.polygon); });
  // If open floor lies 0.3 away on the inner side and 0.9 away on the entrance's, the latter wins;
  // at 2.5 it would be too far to belong to the same obstacle, and the nearer one stays.
  return glm::distance(outside.position, nearest.position) < kObstacleReach ? outside : open;
}

// `from` must be on an open polygon: closed ones share a single label, and Approach needs an open
// start.
NavRoute NavMesh::Route(NavPoint from, Vec2 goal) {
  NavPoint to = NearestOfAll(goal);
  if (to.polygon == 0) to = from;
  if (Island(to.polygon) != Island(from.polygon)) to = Approach(from, to);
  return {Search(from.polygon, to.polygon), to.position};
}

/// Where to go instead of a `goal` that cannot be reached.
NavPoint NavMesh::Approach(NavPoint from, NavPoint goal) {
  const std::span<const NavPolygon> way = Search(from.polygon, goal.polygon);
  // Detour ends a failed search at the polygon it got nearest with, so another last polygon means
  // no link even through obstacles.
  if (way.back() != goal.polygon) {
    return Nearest(goal.position, [&](NavPolygon polygon) { return Island(polygon) == Island(from.polygon); });
  }
  const auto barrier = std::find_if(way.begin(), way.end(), [this](NavPolygon polygon) { return !IsOpen(polygon); });
  // The way starts open and leaves its island, so a closed polygon comes somewhere after the
  // first.
  const NavPolygon last = *(barrier - 1);
  const NavPoint edge{last, Closest(last, Center(*barrier))};
  if (IsOpen(goal.polygon) || glm::distance(edge.position, goal.position) > kObstacleReach) return edge;

  // The goal lies under this very obstacle.
  const NavRoute nearer = Slide(edge, goal.position);
  return {nearer.polygons.back(), nearer.end};
}

/// Crosses obstacles only between islands. It goes from centre to centre, so that a remembered answer is the very one
/// a fresh search would give, and merely asking for a path never changes the game.
std::span<const NavPolygon> NavMesh::Search(NavPolygon from, NavPolygon to) {
  // Each pair has one slot, and a later pair may evict it. From 3 to 5 gives 1172 % 1021 = 151,
  // while 5 to 3 gives 927, so there and back do not collide.
  Memo& memo = memos[(Number(from) * kMemoStride + Number(to)) % memos.size()];
  if (memo.from == from && memo.to == to && memo.revision == revision) return memo.way;

  const dtQueryFilter& filter = Island(from) == Island(to) ? *openOnly : *throughObstacles;
  int count = 0;
  query->findPath(from, to, Floats(Center(from)), Floats(Center(to)), &filter, foundPolygons.data(), &count,
                  PolygonCount());
  memo.from = from;
  memo.to = to;
  memo.revision = revision;
  // Copied, because the next query overwrites `foundPolygons`; Approach still reads its way after
  // other calls.
  memo.way.assign(foundPolygons.begin(), foundPolygons.begin() + count);
  return memo.way;
}

NavRoute NavMesh::Slide(NavPoint from, Vec2 goal) {
  // If Detour refuses the move, the end stays at the start.
  Vec3 end = OnFloor(from.position);
  int count = 0;
  query->moveAlongSurface(from.polygon, Floats(from.position), Floats(goal), openOnly.get(), &end.x,
                          foundPolygons.data(), &count, PolygonCount());
  return {std::span(foundPolygons).first(count), Flat(end)};
}

NavPoint NavMesh::Ray(NavPoint from, Vec2 goal, bool pastObstacles) {
  float share = 0;
  Vec3 normal;
  int count = 0;
  const dtQueryFilter* filter = pastObstacles ? throughObstacles.get() : openOnly.get();
  query->raycast(from.polygon, Floats(from.position), Floats(goal), filter, &share, &normal.x, foundPolygons.data(),
                 &count, PolygonCount());
  if (count == 0) return from;
  // From x = 0 to 4, a share of 0.25 stops at 1. Detour reports a huge share when nothing is hit,
  // which the cap turns into `goal`.
  return {foundPolygons[count - 1], glm::mix(from.position, goal, std::min(share, 1.0F))};
}

std::span<const Vec2> NavMesh::Corners(Vec2 from, const NavRoute& route) {
  int count = 0;
  query->findStraightPath(Floats(from), Floats(route.end), route.polygons.data(),
                          static_cast<int>(route.polygons.size()), &foundPoints.front().x, nullptr, nullptr, &count,
                          static_cast<int>(foundPoints.size()));
  foundCorners.resize(count);
  std::transform(foundPoints.begin(), foundPoints.begin() + count, foundCorners.begin(), Flat);
  return foundCorners;
}

// Closed polygons act as walls here, so the corridor may stop short of `to`; Walker::Location
// checks for that.
void NavMesh::Advance(dtPathCorridor& corridor, Vec2 to) {
  corridor.movePosition(Floats(to), query.get(), openOnly.get());
}

}  // namespace engine
