#include "playtest/players/measures.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr double kMinute = 60;

}  // namespace

void Measures::Note(double seconds, float frameSeconds, const Progress& now, bool isAtPlay, const Motion& motion) {
  // A save whose tutorial was over before the run began tells nothing of it.
  if (!tutorialSeconds && now.isTutorialOver && last && !last->isTutorialOver) tutorialSeconds = seconds;
  // The time since the last call was spent as the player was then: at play, or away.
  if (last && wasAtPlay) stall += seconds - lastSeconds;
  longestStall = std::max(longestStall, stall);
  if (last && now.Gains() > last->Gains()) stall = 0;
  last = now;
  lastSeconds = seconds;
  wasAtPlay = isAtPlay;

  if (motion.push < kHardPush || motion.asked <= 0) {
    if (snag && snag->seconds >= kSnagSeconds) snags.push_back(*snag);
    snag.reset();
    return;
  }
  pushedSeconds += frameSeconds;
  const bool isStuck = motion.made < kSlowShare * motion.asked;
  if (isStuck) {
    stuckSeconds += frameSeconds;
    if (!snag) snag = Snag{motion.where, seconds, 0};
    snag->seconds += frameSeconds;
  } else {
    if (snag && snag->seconds >= kSnagSeconds) snags.push_back(*snag);
    snag.reset();
  }
}

void Measures::Finish(double seconds) {
  if (last && wasAtPlay) longestStall = std::max(longestStall, stall + seconds - lastSeconds);
  if (snag && snag->seconds >= kSnagSeconds) snags.push_back(*snag);
  snag.reset();
}

double Measures::StallMinutesMax() const { return longestStall / kMinute; }

std::optional<double> Measures::StuckShare() const {
  if (pushedSeconds <= 0) return {};
  return stuckSeconds / pushedSeconds;
}

}  // namespace playtest
