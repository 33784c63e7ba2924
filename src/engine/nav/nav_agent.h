#pragma once

#include <memory>
#include <optional>

#include "engine/nav/nav_path.h"
#include "engine/scene/component.h"

namespace engine {

class NavSurface;
class Walker;
struct CrowdMember;

/// Walks its object over the scene's navigation mesh, at y = 0, and turns it along its velocity.
///
/// It is on the mesh, at the nearest open point, whenever it is switched on in a scene with a NavSurface; being
/// switched off forgets the destination. It neither speeds up nor brakes, ends exactly on its target, and passes
/// through other agents. Walker tells how a destination renewed every frame steers it.
class NavAgent final : public Component {
 public:
  /// Before every rule of the game, which may use the agent as soon as its object is active.
  static constexpr int kOrder = -20000;

  NavAgent();
  ~NavAgent() override;

  void Describe(Fields& fields) override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  /// The agents' step of the frame.
  static void MoveAll(float seconds);

  bool IsOnMesh() const { return IsSwitchedOn() && surface; }

  /// Heads for the nearest point of the mesh, or up to the obstacle that bars the way there, and goes on when that
  /// opens. A new destination leaves the path pending until the agents' step. Off the mesh it does nothing.
  void SetDestination(Vec3 point);
  /// Stands at the open point nearest to `point`, with no destination. Moving the object by hand does the same.
  void Warp(Vec3 point);
  /// The path that SetDestination(point) would give; none while off the mesh.
  std::optional<NavPath> CalculatePath(Vec3 point) const;

  bool IsPathPending() const;
  /// To the end of the path, along it.
  float RemainingDistance() const;
  /// How near counts as arrived, for those who ask.
  float StoppingDistance() const { return stoppingDistance; }
  /// That of the last step; exactly zero at rest.
  Vec3 Velocity() const;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  /// A stopped agent keeps its path.
  void SetStopped(bool flag) { isStopped = flag; }

  /// Of two models in each other's way, the one with the higher number steps aside.
  void SetAvoidancePriority(int value) { avoidancePriority = value; }
  /// Add this to the model's position to keep a crowd readable. The body stays where the rules put it.
  Vec3 CrowdOffset() const;
  /// The size to show the model at, which is below 1 in a press.
  float CrowdScale() const;

 private:
  void Move(float seconds);
  void FollowObject();
  void PlaceObject();

  float speed = 1;
  float stoppingDistance = 0.02F;
  int avoidancePriority = 50;
  bool isStopped = false;

  Handle<NavSurface> surface;
  std::unique_ptr<Walker> walker;
  std::unique_ptr<CrowdMember> inCrowd;
};

}  // namespace engine
