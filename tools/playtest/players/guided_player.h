#pragma once

#include "playtest/players/chores.h"
#include "playtest/players/pilot.h"
#include "playtest/players/reader.h"
#include "playtest/players/scripted_player.h"

namespace playtest {

/// Plays at a person's pace. In the tutorial it knows no more than a newcomer: it follows the arrows and, where there
/// is none, waits or fights the wave. After that it plays keenly; see `Chores`.
class GuidedPlayer final : public ScriptedPlayer {
 public:
  GuidedPlayer(const WorldView& world, bool takesRewards)
      : world(world), takesRewards(takesRewards), pilot(world), chores(world, takesRewards) {}

  void Act(Finger& finger, float seconds) override;

 private:
  /// What to tap of that which has come up over the world, or none.
  const engine::SceneObject* DialogControl(const Finger& finger) const;
  const engine::SceneObject& MenuControl() const;
  Place ChoosePlace(float seconds);

  const WorldView& world;
  bool takesRewards;
  Reader reader;
  Pilot pilot;
  Chores chores;
  Place place;
  float secondsSinceChoice = 0;
};

}  // namespace playtest
