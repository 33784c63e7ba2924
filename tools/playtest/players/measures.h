#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "playtest/players/progress.h"

namespace playtest {

/// How the stick and the ant stood in one frame.
struct Motion {
  /// How far the stick is pushed, from 0 to 1.
  float push = 0;
  /// The speed that push asks for, and the speed the ant made, in units a second.
  float asked = 0;
  float made = 0;
  engine::Vec3 where{0};
};

/// The figures of a run that no single frame shows: when the tutorial ended, the longest stall in play, and how often
/// the ant stood still while the stick was pushed hard.
class Measures {
 public:
  /// A place where the ant stood still against a hard push for a while.
  struct Snag {
    engine::Vec3 where{0};
    double began = 0;
    double seconds = 0;
  };

  /// Call it after every frame of the game scene. `isAtPlay` is false while the player is away.
  void Note(double seconds, float frameSeconds, const Progress& now, bool isAtPlay, const Motion& motion);
  /// Counts the stall under way.
  void Finish(double seconds);

  /// The simulated time at which the tutorial's last phase was reached in this run; none if it was not.
  std::optional<double> TutorialSeconds() const { return tutorialSeconds; }
  /// The most time in play between one new room, ant or upgrade and the next. A wave is no news, and a break pauses
  /// the count without ending it.
  double StallMinutesMax() const;
  /// Of the time the stick was pushed at least `kHardPush`, the share in which the ant moved at less than
  /// `kSlowShare` of the speed asked for. None when it was never pushed so hard.
  std::optional<double> StuckShare() const;
  /// Those that lasted at least `kSnagSeconds`, in the order they began.
  const std::vector<Snag>& Snags() const { return snags; }

  static constexpr float kHardPush = 0.8F;
  static constexpr float kSlowShare = 0.25F;
  static constexpr double kSnagSeconds = 1.5;

 private:
  std::optional<Progress> last;
  double lastSeconds = 0;
  bool wasAtPlay = false;
  std::optional<double> tutorialSeconds;
  /// The time in play since the last news.
  double stall = 0;
  double longestStall = 0;
  double pushedSeconds = 0;
  double stuckSeconds = 0;
  std::optional<Snag> snag;
  std::vector<Snag> snags;
};

}  // namespace playtest
