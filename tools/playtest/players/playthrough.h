#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/app/app.h"
#include "playtest/players/frame_times.h"
#include "playtest/players/measures.h"
#include "playtest/players/progress.h"
#include "playtest/players/scripted_player.h"
#include "playtest/players/world_view.h"

namespace playtest {

/// One run of the game in the hands of a scripted player, at a fixed step. Destroying it and making another on the
/// same preferences is a restart.
class Playthrough {
 public:
  struct Options {
    game::App::Options app;
    PlayerKind player = PlayerKind::Guided;
    bool takesRewards = true;
    int framesPerSecond = 60;
  };

  /// `content` and `preferences` must outlive it.
  Playthrough(engine::Content& content, engine::Preferences& preferences, const Options& options);

  /// The player acts, and the game plays one frame, unless the player is away: a player who takes a break puts the
  /// game away, as a phone does when its screen goes off, and it plays no frame until the player is back.
  void Step();
  /// Another player takes over, with the finger where the last one left it.
  void HandOver(PlayerKind kind);

  /// The simulated time since the run began, breaks and rests included.
  double Seconds() const { return static_cast<double>(frames) / options.framesPerSecond; }
  /// The time in which the game played, breaks left out.
  double PlaySeconds() const { return static_cast<double>(playFrames) / options.framesPerSecond; }
  /// The play time at which the tutorial's last phase was reached in this run; none if it was not.
  std::optional<double> TutorialPlaySeconds() const { return tutorialPlaySeconds; }
  /// Whether the game is put away: it plays no frames.
  bool IsPutAway() const { return isPutAway; }
  const Progress& Now() const { return progress; }
  const WorldView& World() const { return world; }
  /// The game's frames with their saving, without the player. Those before the game scene is up do not count.
  const FrameTimes& Times() const { return times; }
  const Measures& Measured() const { return measures; }
  const ScriptedPlayer& Player() const { return *player; }
  /// Ends what the measures have under way; call it once, when the run is over.
  void Finish() { measures.Finish(Seconds()); }

 private:
  Motion MotionOver(engine::Vec3 before, float seconds) const;
  static void PutAway();

  Options options;
  game::App app;
  WorldView world;
  Finger finger;
  std::unique_ptr<ScriptedPlayer> player;
  Progress progress;
  FrameTimes times;
  Measures measures;
  std::int64_t frames = 0;
  std::int64_t playFrames = 0;
  bool isPutAway = false;
  std::optional<double> tutorialPlaySeconds;
};

}  // namespace playtest
