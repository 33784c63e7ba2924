#pragma once

#include <span>

#include "engine/nav/nav_mesh.h"

namespace engine {

/// One body, and where its model is shown.
struct CrowdMember {
  NavPoint body;
  Vec2 velocity;
  /// Whoever has the higher number gives way; equals share the way.
  int priority = 0;
  /// From the body to its model.
  Vec2 offset;
};

/// Eases the offsets so that models do not hide one another, and keep to the mesh. Those who stand spread out, those
/// who walk step aside, and above the ground line nobody is lifted or sunk.
void FanOut(std::span<CrowdMember> crowd, NavMesh& mesh, float seconds);

}  // namespace engine
