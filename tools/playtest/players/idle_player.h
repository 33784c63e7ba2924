#pragma once

#include "playtest/players/reader.h"
#include "playtest/players/scripted_player.h"

namespace playtest {

/// Leaves the colony to itself, only closes adverts, and declines personalised ones.
class IdlePlayer final : public ScriptedPlayer {
 public:
  void Act(Finger& finger, float seconds) override {
    finger.Lift();
    reader.CloseAdvert(finger, seconds);
  }

 private:
  Reader reader{/*consents=*/false};
};

}  // namespace playtest
