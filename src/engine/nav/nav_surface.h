#pragma once

#include <memory>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene.h"

namespace engine {

/// The scene's navigation mesh, baked at load from every Hollow and NavObstacle, active or not.
///
/// The drawn hollows are joined into one wall as the picture joins them (nest_wall), and walkable up to `wallMargin`
/// from it; an undrawn one is walkable to its edge, and nothing above kWalkableTop. The strip along the surface is
/// `{points: [[-45, 0.1], [45, 0.1]], radius: 0.06, drawn: false}`; a shaft joins it when its first point lies at z = 0
/// or above.
class NavSurface final : public Component, public SceneSingleton<NavSurface> {
 public:
  void Describe(Fields& fields) override;
  void Import() override;

  NavMesh& Mesh() const { return *mesh; }

 private:
  float wallMargin = 0.035F;
  std::unique_ptr<NavMesh> mesh;
};

}  // namespace engine
