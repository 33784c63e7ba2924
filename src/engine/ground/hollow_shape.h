#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The outline of one room or tunnel, in the world's x-z plane.
class HollowShape {
 public:
  /// `squareness` runs from an ellipse at 0 to a rounded box at 1. `widthAxis` is the unit vector along its width.
  static HollowShape Room(Vec2 center, Vec2 size, float squareness = 0, Vec2 widthAxis = {1, 0});

  /// Everything within `radius` of the line through `points`, of which there is at least one.
  static HollowShape Tunnel(std::vector<Vec2> points, float radius);

  /// How far `point` lies outside the outline; negative inside. For a room it is exact only near the wall.
  float Distance(Vec2 point) const { return points.empty() ? RoomDistance(point) : TunnelDistance(point); }

  /// A rectangle that holds the whole shape.
  Rect Bounds() const { return bounds; }

  /// The line through a tunnel; empty for a room.
  const std::vector<Vec2>& Line() const { return points; }

 private:
  float RoomDistance(Vec2 point) const;
  float TunnelDistance(Vec2 point) const;

  Rect bounds;

  Vec2 halfSize{1, 1};
  Vec2 widthAxis{1, 0};
  float squareness = 0;

  std::vector<Vec2> points;
  float radius = 0;
};

}  // namespace engine
