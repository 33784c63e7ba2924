/*
 * Builds a hollow's outline, a tunnel along points or a room, from its fields and its object's
 * transform. Carve replaces that outline and the cover directly.
 */
#include "engine/ground/hollow.h"

#include "engine/content/fields.h"

namespace engine {
namespace {

constexpr float kUsualTunnelRadius = 0.45F;

}  // namespace

void Hollow::Describe(Fields& fields) {
  fields.Optional("covered", covered);
  fields.Optional("drawn", drawn);

  // The absolute value keeps sizes positive on an object mirrored by a negative scale.
  const Vec2 scale = glm::abs(Flat(Object().Scale()));
  std::vector<Vec2> points;
  if (fields.Optional("points", points)) {
    float radius = kUsualTunnelRadius;
    fields.Optional("radius", radius);
    if (points.empty() || radius <= 0) fields.Fail("a tunnel needs a point and a radius above 0");
    for (Vec2& point : points) point = Flat(Object().ToWorld(OnFloor(point)));
    // A tunnel has one radius, so the larger scale counts: 0.45 under a scale of (2, 1) becomes
    // 0.9.
    shape = HollowShape::Tunnel(std::move(points), radius * std::max(scale.x, scale.y));
    return;
  }

  Vec2 size;
  float squareness = 0;
  fields.Required("size", size);
  fields.Optional("squareness", squareness);
  size *= scale;
  // Tested after scaling, so an object flattened to 0 fails too.
  if (size.x <= 0 || size.y <= 0) fields.Fail("a room needs a size above 0");
  if (squareness != Clamp01(squareness)) fields.Fail("'squareness' runs from 0 to 1");
  shape = HollowShape::Room(Flat(Position()), size, squareness, Flat(Object().Right()));
}

void Hollow::Carve(HollowShape outline, bool isCovered) {
  shape = std::move(outline);
  covered = isCovered;
}

void Hollow::Expose(Actions& actions) {
  actions.Add("Uncover", [this] { Uncover(); });
}

}  // namespace engine
