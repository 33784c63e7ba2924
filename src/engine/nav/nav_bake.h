#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/ground/hollow_shape.h"

class dtNavMesh;

namespace engine {

/// What a navigation mesh is baked from.
struct NavLayout {
  struct Obstacle {
    Vec2 center;
    float radius = 0;

    bool Covers(Vec2 point) const { return glm::distance(point, center) <= radius; }
  };

  /// Joined and roughened into one wall, as the nest is drawn (engine::nest_wall), and walkable up to `wallMargin`
  /// from that wall.
  std::vector<HollowShape> hollows;
  float wallMargin = 0;
  /// Walkable to their very edge, with no wall.
  std::vector<HollowShape> strips;
  std::vector<Obstacle> obstacles;
};

struct BakedMesh {
  struct Free {
    void operator()(dtNavMesh* mesh) const;
  };

  /// One tile, flat at y = 0.
  std::unique_ptr<dtNavMesh, Free> detour;
  /// For each obstacle of the layout, the numbers of the polygons under it. Obstacles may share polygons.
  std::vector<std::vector<int>> obstaclePolygons;
};

/// Nothing is walkable above this z, however far a shaft reaches into the sky.
inline constexpr float kWalkableTop = 0.15F;

/// Bakes with Recast, so that polygon edges follow the outline of every obstacle. Throws std::runtime_error when the
/// layout has nowhere to walk.
BakedMesh Bake(const NavLayout& layout);

}  // namespace engine
