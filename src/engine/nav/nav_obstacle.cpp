/*
 * Enters each obstacle in the layout as a circle and later closes or opens its polygons by its
 * index there.
 */
#include "engine/nav/nav_obstacle.h"

#include "engine/content/fields.h"
#include "engine/nav/nav_surface.h"

namespace engine {

void NavObstacle::Describe(Fields& fields) {
  fields.Required("radius", radius);
  if (radius <= 0) fields.Fail("an obstacle needs a radius above 0");
}

void NavObstacle::Join(NavSurface& baker, NavLayout& layout) {
  surface = &baker;
  // Read before the push, so it is this circle's own index.
  number = static_cast<int>(layout.obstacles.size());
  const Vec2 scale = glm::abs(Flat(Object().Scale()));
  layout.obstacles.push_back({Flat(Position()), radius * std::max(scale.x, scale.y)});
}

void NavObstacle::SetClosed(bool closed) {
  // An obstacle that never joined a bake has no surface and changes nothing.
  if (surface) surface->Mesh().SetClosed(number, closed);
}

}  // namespace engine
