#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_bake.h"

class dtNavMeshQuery;
class dtPathCorridor;
class dtQueryFilter;

namespace engine {

/// Points closer than this are the same point.
inline constexpr float kNavTolerance = 0.001F;

/// Detour's name for a polygon; 0 is none.
using NavPolygon = unsigned int;

/// A point of the mesh, in the x-z plane, with the polygon it lies in.
struct NavPoint {
  NavPolygon polygon = 0;
  Vec2 position;
};

/// A way over open polygons. The list belongs to the mesh and lasts until its next query.
struct NavRoute {
  std::span<const NavPolygon> polygons;
  Vec2 end;
};

/// Where ants can walk: flat polygons, some of which obstacles close. All obstacles begin open.
class NavMesh {
 public:
  explicit NavMesh(const NavLayout& layout);
  ~NavMesh();

  /// `obstacle` is its place in the layout's list.
  void SetClosed(int obstacle, bool closed);
  bool IsOpen(NavPolygon polygon) const;

  /// Changes whenever an obstacle opens or closes, which makes all routes out of date.
  int Revision() const { return revision; }
  int PolygonCount() const { return static_cast<int>(polygons.size()); }

  /// The nearest open point. From under an obstacle it is on the side of the nest's entrance, the world's origin, if
  /// the obstacle has such a side: a closing obstacle seals nobody in.
  NavPoint Place(Vec2 point) const;

  /// The way to the point of the mesh that is nearest to `goal`. When obstacles bar every way there, the way up to the
  /// first of them; when there is no way at all, to the nearest point that can be reached.
  NavRoute Route(NavPoint from, Vec2 goal);

  /// A short push toward `goal` that slides along walls and obstacles, and never looks for a way round them.
  NavRoute Slide(NavPoint from, Vec2 goal);

  /// Where a straight line from `from` to `goal` meets a wall, or an obstacle unless it goes `pastObstacles`; `goal` if
  /// it meets none.
  NavPoint Ray(NavPoint from, Vec2 goal, bool pastObstacles = false);

  /// The corners of the shortest line along `route`, both ends included. They last until the next call.
  std::span<const Vec2> Corners(Vec2 from, const NavRoute& route);

  /// Moves the start of `corridor` a short way over the mesh.
  void Advance(dtPathCorridor& corridor, Vec2 to);

 private:
  struct Polygon {
    int closers = 0;
    /// Polygons of one island reach each other over open ones. A closed polygon is on none.
    int island = 0;
  };

  /// The answer to an earlier search. Ants keep going between the same few places.
  struct Memo {
    NavPolygon from = 0;
    NavPolygon to = 0;
    int revision = 0;
    std::vector<NavPolygon> way;
  };

  int Number(NavPolygon polygon) const;
  Vec2 Center(NavPolygon polygon) const;
  int Island(NavPolygon polygon) const { return polygons[Number(polygon)].island; }
  void FindIslands();
  Vec2 Closest(NavPolygon polygon, Vec2 point) const;
  NavPoint Nearest(Vec2 point, const std::function<bool(NavPolygon)>& accepts) const;
  NavPoint NearestOfAll(Vec2 point) const;
  NavPoint Approach(NavPoint from, NavPoint goal);
  std::span<const NavPolygon> Search(NavPolygon from, NavPolygon to);

  BakedMesh baked;
  std::unique_ptr<dtNavMeshQuery> query;
  std::unique_ptr<dtQueryFilter> openOnly;
  std::unique_ptr<dtQueryFilter> throughObstacles;
  NavPolygon firstPolygon = 0;
  std::vector<Polygon> polygons;
  std::vector<bool> closedObstacles;
  int revision = 0;

  std::vector<Memo> memos;
  std::vector<NavPolygon> foundPolygons;
  std::vector<Vec3> foundPoints;
  std::vector<Vec2> foundCorners;
};

}  // namespace engine
