#include "engine/components.h"

#include "engine/content/registry.h"
#include "engine/ground/hollow.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"

namespace engine {

void RegisterComponents(Registry& registry) {
  // What is where.
  registry.Add<Collider>("Collider");
  registry.Add<Hollow>("Hollow");
  registry.Add<NavAgent>("NavAgent");
  registry.Add<NavObstacle>("NavObstacle");
  registry.Add<NavSurface>("NavSurface");

  // What moves and is heard.

  // What is drawn.

  // What is on the screen.
}

}  // namespace engine
