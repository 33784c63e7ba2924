#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/players/finger.h"

namespace playtest {

class WorldView;

enum class PlayerKind { Guided, Idle, Monkey, Casual };
constexpr std::string_view NamesOf(PlayerKind) { return "guided idle monkey casual"; }

/// Plays the game in place of a person. It may read the world, but acts through its finger only.
class ScriptedPlayer {
 public:
  struct Options {
    PlayerKind kind = PlayerKind::Guided;
    std::uint64_t seed = 0;
    /// Whether the guided and the casual player watch adverts for their rewards.
    bool takesRewards = true;
  };

  /// `world` must outlive the player.
  static std::unique_ptr<ScriptedPlayer> Make(const WorldView& world, const Options& options);

  virtual ~ScriptedPlayer() = default;

  /// Directs the finger for a frame of `seconds`. It is not asked while a tap is under way.
  virtual void Act(Finger& finger, float seconds) = 0;

  /// False while the player is away from the game, between sittings.
  virtual bool IsAtPlay() const { return true; }
  /// What the player found wrong, a line each, to be printed at the end of a run.
  virtual std::vector<std::string> Complaints() const { return {}; }
};

}  // namespace playtest
