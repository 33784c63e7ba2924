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
  /// The model's size: in a press it is a little smaller, which leaves floor to be seen between neighbours.
  float scale = 1;

  // What FanOut remembers between frames.
  Vec2 lastStep;
  /// Drops whenever the model turns back, so that one wedged between its neighbours and a corner does not tremble.
  float agility = 1;
};

/// Eases the offsets so that models do not hide one another, and keep to the mesh. Those who stand spread out, those
/// who walk step aside or string out, and above the ground line they make rows on the turf.
void FanOut(std::span<CrowdMember* const> crowd, NavMesh& mesh, float seconds);

}  // namespace engine
