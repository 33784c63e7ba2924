#include "playtest/players/measures.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr double kMinute = 60;

}  // namespace

void Measures::Note(double seconds, float frameSeconds, const Progress& now, bool isAtPlay, const Motion& motion) {
  // A save whose tutorial was over before the run began tells nothing of it.
  if (!tutorialSeconds && now.isTutorialOver && last && !last->isTutorialOver) tutorialSeconds = seconds;
  const bool isNews = last && (Gains(now) > Gains(*last) || now.wave > last->wave);
  last = now;
  if (!isAtPlay || isNews) EndStall(seconds);
  if (isAtPlay && !stallBegan) stallBegan = seconds;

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
  EndStall(seconds);
  if (snag && snag->seconds >= kSnagSeconds) snags.push_back(*snag);
  snag.reset();
}

double Measures::StallMinutesMax() const { return longestStall / kMinute; }

std::optional<double> Measures::StuckShare() const {
  if (pushedSeconds <= 0) return {};
  return stuckSeconds / pushedSeconds;
}

int Measures::Gains(const Progress& progress) { return progress.areasOpen + progress.Ants() + progress.Upgrades(); }

void Measures::EndStall(double seconds) {
  if (stallBegan) longestStall = std::max(longestStall, seconds - *stallBegan);
  stallBegan.reset();
}

}  // namespace playtest
