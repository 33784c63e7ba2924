#pragma once

#include "playtest/players/finger.h"
#include "playtest/players/world_view.h"

namespace playtest {

/// Steers the player ant with the joystick. It walks to a place and lifts the finger there, since an ant works only
/// while it stands still. A zone tests an ant only as it enters, so when nothing happens it steps out and in again.
class Pilot {
 public:
  explicit Pilot(const WorldView& world) : world(world) {}

  /// Directs the finger for one frame. Without a place the ant stands still.
  void Attend(Place target, Finger& finger, float seconds);
  /// The ant stands at its place and a zone has taken it.
  bool IsAtWork() const;

  /// A pixel at which a finger would take hold of the joystick; none while that is off or covered.
  static std::optional<engine::Vec2> FindGrip();

 private:
  enum class Stage { Walking, Standing, SteppingOut };

  void Enter(Stage next);
  void Walk(Finger& finger, float seconds);
  void Stand(Finger& finger, float seconds);
  void StepOut(Finger& finger, float seconds);
  /// Drags the stick along the way to `point`. False, doing nothing, when the ant is as near as it gets.
  bool SteerTo(engine::Vec3 point, Finger& finger, float seconds);
  void Drag(engine::Vec2 direction, Finger& finger, float seconds);
  bool IsInZoneOfPlace() const;
  engine::Vec3 FindWayOut() const;

  const WorldView& world;
  Place place;
  Stage stage = Stage::Walking;
  /// How long the reason to leave the stage has held.
  float stageSeconds = 0;
  engine::Vec3 wayOut{0};
  engine::Vec2 grip{0};
  /// How long the ant has ignored the stick.
  float slackSeconds = 0;
};

}  // namespace playtest
