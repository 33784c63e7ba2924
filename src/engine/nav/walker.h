#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/nav_mesh.h"

namespace engine {

/// One body's way over the mesh, along a Detour corridor: at full speed to the very end, and never past it.
///
/// Steering: a destination that is given anew for each step, always the same short way ahead, is a heading rather
/// than a place. The walker then keeps its speed however long the step is, slides along walls, slips into an opening
/// that it just misses, and takes a tunnel that opens beside a room's wall which turns it aside, but never looks for
/// a longer way round.
class Walker {
 public:
  /// Stands at the open point nearest to `point`. The mesh must outlive the walker.
  Walker(NavMesh& mesh, Vec2 point);
  ~Walker();

  /// Forgets the destination and stands at the open point nearest to `point`.
  void Warp(Vec2 point);

  /// Planning waits for the next step. Giving the same destination again changes nothing.
  void SetDestination(Vec2 point);

  /// Plans if there is a new destination or the mesh has changed, then walks for `seconds`.
  void Step(float speed, float seconds);

  NavPoint Location() const;
  Vec2 Position() const { return position; }
  Vec2 Velocity() const { return velocity; }
  bool IsPathPending() const { return pending; }

  /// Along the path; in a straight line while the path is pending.
  float RemainingDistance() const;

 private:
  /// Once begun it is walked to its end, or the wall would slide the walker back and it would tremble.
  struct Sidestep {
    Vec2 heading;
    Vec2 end;
  };

  void StandAt(NavPoint point);
  void Plan();
  void Follow(const NavRoute& route);
  float Walk(float distance);
  std::optional<Sidestep> FindSidestep(Vec2 ahead);
  std::optional<Sidestep> FindTunnel(NavPoint from, Vec2 ahead, NavPoint slid);
  bool IsTunnel(NavPoint at, Vec2 way);
  float Steer(Vec2 ahead, float distance);

  NavMesh& mesh;
  std::unique_ptr<dtPathCorridor> corridor;
  int meshRevision = 0;

  Vec2 position;
  Vec2 velocity;
  Vec2 direction;
  std::optional<Vec2> destination;
  bool pending = false;
  /// How far ahead the destination lay that was given for the last step; 0 when none was.
  float lastLead = 0;
  std::optional<Sidestep> sidestep;

  struct Corner {
    Vec2 position;
    float distanceToEnd = 0;
  };
  /// The corners yet to be reached, the next one last.
  std::vector<Corner> corners;
};

}  // namespace engine
