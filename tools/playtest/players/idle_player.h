#pragma once

#include "playtest/players/reader.h"
#include "playtest/players/scripted_player.h"

namespace playtest {

/// Leaves the colony to itself, and only closes adverts.
class IdlePlayer final : public ScriptedPlayer {
 public:
  void Act(Finger& finger, float seconds) override {
    finger.Lift();
    reader.CloseAdvert(finger, seconds);
  }

 private:
  Reader reader;
};

}  // namespace playtest
