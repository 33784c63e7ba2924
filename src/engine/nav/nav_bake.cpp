// The floors are sampled on a grid, which takes the place of Recast's rasterised triangles. From there the steps are
// Recast's own: regions, contours, polygons. Regions never span two areas, so giving the cells under an obstacle an
// area of their own gives the obstacle polygons of its own.
#include "engine/nav/nav_bake.h"

#include "engine/ground/nest_wall.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr float kCellSize = 0.05F;
/// In cells. Below one, so that the surface strip, which is two cells wide, keeps both its edges exactly.
constexpr float kMaxOutlineError = 0.95F;
/// In cells. Smaller regions join a neighbour.
constexpr int kSmallRegion = 400;
/// The world is flat, but Recast wants room to stand in.
constexpr int kHeadroom = 3;

using Cell = glm::ivec2;

/// How far beyond its outline a hollow can still change the wall.
constexpr float kBeyond = nest_wall::kFillet + nest_wall::kMostOutward;

Rect Beyond(const HollowShape& hollow) {
  return Rect::Between(hollow.Bounds().Min() - kBeyond, hollow.Bounds().Max() + kBeyond);
}

void Require(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(std::string("the navigation mesh cannot be baked: ") + step);
}

/// The Recast area of each cell. Cell borders lie on multiples of the cell size, wherever the nest is.
class Grid {
 public:
  explicit Grid(const NavLayout& layout) {
    std::vector<Rect> bounds;
    for (const HollowShape& hollow : layout.hollows) bounds.push_back(Beyond(hollow));
    for (const HollowShape& strip : layout.strips) bounds.push_back(strip.Bounds());
    Vec2 min = bounds.front().Min();
    Vec2 max = min;
    for (const Rect& rect : bounds) {
      min = glm::min(min, rect.Min());
      max = glm::max(max, rect.Max());
    }
    origin = glm::floor(min / kCellSize) * kCellSize;
    size = Cell(glm::ceil((max - origin) / kCellSize));
    areas.assign(Index({0, size.y}), RC_NULL_AREA);
  }

  /// Where the wall of all `hollows` together, as it is drawn, lies more than `margin` away.
  void AddHollows(const std::vector<HollowShape>& hollows, float margin) {
    std::vector<float> joined(areas.size(), std::numeric_limits<float>::max());
    for (const HollowShape& hollow : hollows) {
      ForEachCell(Beyond(hollow), [&](Vec2 center, std::size_t index) {
        joined[index] = nest_wall::Join(joined[index], hollow.Distance(center));
      });
    }
    for (Cell cell; cell.y < size.y; ++cell.y) {
      for (cell.x = 0; cell.x < size.x; ++cell.x) {
        const Vec2 center = Center(cell);
        const float distance = joined[Index(cell)];
        if (distance < kBeyond && center.y < kWalkableTop && nest_wall::Gap(center, distance) < -margin) {
          areas[Index(cell)] = RC_WALKABLE_AREA;
        }
      }
    }
  }

  void AddStrip(const HollowShape& strip) {
    ForEachCell(strip.Bounds(), [&](Vec2 center, std::size_t index) {
      if (center.y < kWalkableTop && strip.Distance(center) < 0) areas[index] = RC_WALKABLE_AREA;
    });
  }

  /// There are too few area numbers to go round, but a number only has to differ from those next to it.
  void AddObstacle(const NavLayout::Obstacle& obstacle) {
    const float reach = obstacle.radius + 2 * kCellSize;
    const Rect around = Rect::Around(obstacle.center, Vec2(reach));
    std::array<bool, RC_WALKABLE_AREA + 1> taken{};
    taken[RC_NULL_AREA] = true;
    taken[RC_WALKABLE_AREA] = true;
    ForEachCell(around, [&](Vec2, std::size_t index) { taken[areas[index]] = true; });

    std::array<std::uint8_t, RC_WALKABLE_AREA + 1> renamed{};
    ForEachCell(around, [&](Vec2 center, std::size_t index) {
      std::uint8_t& area = areas[index];
      if (area == RC_NULL_AREA || !obstacle.Covers(center)) return;
      if (renamed[area] == RC_NULL_AREA) {
        auto* spare = std::find(taken.begin(), taken.end(), false);
        Require(spare != taken.end(), "too many obstacles overlap");
        *spare = true;
        renamed[area] = static_cast<std::uint8_t>(spare - taken.begin());
      }
      area = renamed[area];
    });
  }

  void Fill(rcContext& context, rcCompactHeightfield& compact) const {
    const Vec2 end = origin + Vec2(size) * kCellSize;
    const std::array min{origin.x, 0.0F, origin.y};
    const std::array max{end.x, 1.0F, end.y};
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, size.x, size.y, min.data(), max.data(), kCellSize, kCellSize), "grid");
    for (Cell cell; cell.y < size.y; ++cell.y) {
      for (cell.x = 0; cell.x < size.x; ++cell.x) {
        const std::uint8_t area = areas[Index(cell)];
        if (area != RC_NULL_AREA) Require(rcAddSpan(&context, field, cell.x, cell.y, 0, 0, area, 0), "spans");
      }
    }
    Require(rcBuildCompactHeightfield(&context, kHeadroom, 0, field, compact), "spans");
  }

  /// For each region, the centre of one of its cells.
  std::vector<Vec2> RegionSamples(const rcCompactHeightfield& compact) const {
    std::vector<Vec2> samples(compact.maxRegions + 1U);
    for (Cell cell; cell.y < size.y; ++cell.y) {
      for (cell.x = 0; cell.x < size.x; ++cell.x) {
        const rcCompactCell column = compact.cells[Index(cell)];
        if (column.count > 0) samples[compact.spans[column.index].reg] = Center(cell);
      }
    }
    return samples;
  }

 private:
  std::size_t Index(Cell cell) const { return static_cast<std::size_t>(cell.y) * size.x + cell.x; }
  Vec2 Center(Cell cell) const { return origin + (Vec2(cell) + 0.5F) * kCellSize; }

  template <class Visit>
  void ForEachCell(Rect within, Visit visit) {
    const Cell first = glm::max(Cell(glm::floor((within.Min() - origin) / kCellSize)), 0);
    const Cell end = glm::min(Cell(glm::ceil((within.Max() - origin) / kCellSize)), size);
    for (Cell cell = first; cell.y < end.y; ++cell.y) {
      for (cell.x = first.x; cell.x < end.x; ++cell.x) visit(Center(cell), Index(cell));
    }
  }

  Vec2 origin;
  Cell size;
  std::vector<std::uint8_t> areas;
};

std::unique_ptr<dtNavMesh, BakedMesh::Free> ToDetour(const rcPolyMesh& polygons) {
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size), "there is nowhere to walk");
  std::unique_ptr<dtNavMesh, BakedMesh::Free> mesh(dtAllocNavMesh());
  Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "tile");
  return mesh;
}

}  // namespace

void BakedMesh::Free::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

BakedMesh Bake(const NavLayout& layout) {
  Require(!layout.hollows.empty() || !layout.strips.empty(), "there is nowhere to walk");
  Grid grid(layout);
  grid.AddHollows(layout.hollows, layout.wallMargin);
  for (const HollowShape& strip : layout.strips) grid.AddStrip(strip);
  for (const NavLayout::Obstacle& obstacle : layout.obstacles) grid.AddObstacle(obstacle);

  rcContext context(false);
  rcCompactHeightfield compact;
  rcContourSet contours;
  rcPolyMesh polygons;
  grid.Fill(context, compact);
  Require(rcBuildRegionsMonotone(&context, compact, 0, 0, kSmallRegion), "regions");
  Require(rcBuildContours(&context, compact, kMaxOutlineError, 0, contours, RC_CONTOUR_TESS_AREA_EDGES), "contours");
  Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons), "polygons");

  BakedMesh baked{ToDetour(polygons), std::vector<std::vector<int>>(layout.obstacles.size())};
  const std::vector<Vec2> samples = grid.RegionSamples(compact);
  for (std::size_t obstacle = 0; obstacle < layout.obstacles.size(); ++obstacle) {
    for (int polygon = 0; polygon < polygons.npolys; ++polygon) {
      if (layout.obstacles[obstacle].Covers(samples[polygons.regs[polygon]])) {
        baked.obstaclePolygons[obstacle].push_back(polygon);
      }
    }
  }
  return baked;
}

}  // namespace engine
