#pragma once

#include "engine/core/random.h"
#include "playtest/players/scripted_player.h"

namespace playtest {

/// Taps, drags and rests at random. Some of its taps go for a button, so that it gets into every menu and out again.
class MonkeyPlayer final : public ScriptedPlayer {
 public:
  /// It has a generator of its own, and never draws from the game's.
  explicit MonkeyPlayer(std::uint64_t seed) : random(~seed) {}

  void Act(Finger& finger, float seconds) override;

 private:
  void BeginGesture(Finger& finger);
  engine::Vec2 AnyPixel();
  engine::Vec2 AnyButtonPixel();

  engine::Random random;
  float secondsLeft = 0;
};

}  // namespace playtest
