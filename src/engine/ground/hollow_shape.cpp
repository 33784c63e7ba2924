/*
 * Builds room and tunnel outlines and measures signed distances to them. A room keeps its centre
 * only in its bounds, and Distance tells the two kinds apart by whether points is empty.
 */
#include "engine/ground/hollow_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// The radius of a box's corners, as a share of its shorter half.
constexpr float kCornerShare = 0.5F;

float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const Vec2 away = point - from;
  const Vec2 across = away - along * InverseLerp(0, glm::dot(along, along), glm::dot(away, along));
  return glm::dot(across, across);
}

float EllipseDistance(Vec2 point, Vec2 halfSize) {
  const float deepest = -std::min(halfSize.x, halfSize.y);
  // The level is 1 on the wall, and dividing by the slope turns it into a length: for half size
  // (2, 1), point (3, 0) gives 1.5 * 0.5 / 0.75 = 1. Near the centre that quotient overshoots,
  // hence the limit.
  const float level = glm::length(point / halfSize);
  const float slope = glm::length(point / (halfSize * halfSize));
  return slope > 0 ? std::max(level * (level - 1) / slope, deepest) : deepest;
}

float RoundedBoxDistance(Vec2 point, Vec2 halfSize) {
  const float corner = kCornerShare * std::min(halfSize.x, halfSize.y);
  // Measured from a box smaller by the corner radius, which the last subtraction adds back all
  // round.
  const Vec2 beyond = glm::abs(point) - halfSize + corner;
  return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - corner;
}

}  // namespace

HollowShape HollowShape::Room(Vec2 center, Vec2 size, float squareness, Vec2 widthAxis) {
  HollowShape room;
  room.halfSize = size / 2.0F;
  room.widthAxis = widthAxis;
  room.squareness = squareness;
  const Vec2 turn = glm::abs(widthAxis);
  // Holds the turned rectangle: half size (2, 1) with width axis (0, 1) reaches (1, 2).
  const Vec2 reach = turn * room.halfSize.x + Vec2(turn.y, turn.x) * room.halfSize.y;
  room.bounds = Rect::Around(center, reach);
  return room;
}

HollowShape HollowShape::Tunnel(std::vector<Vec2> points, float radius) {
  Vec2 min = points.at(0);
  Vec2 max = min;
  for (const Vec2& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  HollowShape tunnel;
  tunnel.points = std::move(points);
  tunnel.radius = radius;
  tunnel.bounds = Rect::Between(min - radius, max + radius);
  return tunnel;
}

float HollowShape::RoomDistance(Vec2 point) const {
  const Vec2 local = AlongAxis(point - bounds.Center(), widthAxis);
  return glm::mix(EllipseDistance(local, halfSize), RoundedBoxDistance(local, halfSize), squareness);
}

float HollowShape::TunnelDistance(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  Vec2 from = points.front();
  // The first pass pairs the first point with itself, so a single point also gets measured.
  for (const Vec2& to : points) {
    nearest = std::min(nearest, SquaredDistanceToSegment(point, from, to));
    from = to;
  }
  return std::sqrt(nearest) - radius;
}

}  // namespace engine
