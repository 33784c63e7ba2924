/*
 * Collects the scene's hollows and obstacles into one layout and bakes the navigation mesh from
 * it.
 */
#include "engine/nav/nav_surface.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/ground/hollow.h"
#include "engine/nav/nav_obstacle.h"

namespace engine {

void NavSurface::Describe(Fields& fields) { fields.Optional("wallMargin", wallMargin); }

void NavSurface::Import() {
  if (Main() != this) Reject("a scene has only one NavSurface");
  NavLayout layout{.wallMargin = wallMargin};
  for (const Handle<Hollow>& hollow : Scenes().FindAll<Hollow>()) {
    (hollow->IsDrawn() ? layout.hollows : layout.strips).push_back(hollow->Shape());
  }
  // Each obstacle notes its index as it joins, and the mesh is built from the finished list, so
  // this must come before the bake.
  for (const Handle<NavObstacle>& obstacle : Scenes().FindAll<NavObstacle>()) obstacle->Join(*this, layout);
  try {
    mesh = std::make_unique<NavMesh>(layout);
  } catch (const std::runtime_error& error) {
    Reject(error.what());
  }
}

}  // namespace engine
