/*
 * Turns successive Progress snapshots into table rows by comparing each with the one before. The
 * first Note stores its snapshot and prints the header, later ones print what has changed, and
 * Finish closes the table. Row reads the stored snapshot, so it may run only once there is one.
 */
#include "playtest/players/timeline.h"

#include <fmt/format.h>

#include <utility>

namespace playtest {
namespace {

constexpr double kMinute = 60;
constexpr double kSecondsBetweenMarks = 5 * kMinute;
// Indexed like antsByKind and upgradesByKind, so the order must match theirs. With fewer names
// than worker types this still compiles, and the last ones print empty.
constexpr std::array<std::string_view, game::kWorkerTypes.size()> kKindNames{"player", "digger", "fighter", "feeder"};

}  // namespace

void Timeline::Note(double seconds, const Progress& now, bool isAtPlay) {
  // Stored before any row is printed, because Row takes its numbers from `last`.
  const std::optional<Progress> before = std::exchange(last, now);
  const double since = std::exchange(lastSeconds, seconds);
  if (!before) {
    print("minute  areas   ants  wave   gems  upgrades");
    Row(seconds, "start");
    waitBegan = seconds;
    nextMark = kSecondsBetweenMarks;
    wasAtPlay = isAtPlay;
    if (!isAtPlay) Row(seconds, "break");
    return;
  }
  // The time since the last call was spent as the player was then.
  if (wasAtPlay) wait += seconds - since;
  if (isAtPlay != std::exchange(wasAtPlay, isAtPlay)) Row(seconds, isAtPlay ? "back" : "break");
  const auto tell = [&](std::string_view news) {
    Row(seconds, news);
    // With several pieces of news in one call, the first ends the wait and the others find it at
    // zero.
    EndWait(seconds);
  };
  if (now.areasOpen > before->areasOpen) tell("room");
  for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
    if (const int ants = now.antsByKind.at(kind); ants > before->antsByKind.at(kind)) {
      tell(fmt::format("ant: {} {}", kKindNames.at(kind), ants));
    }
    if (const int step = now.upgradesByKind.at(kind); step > before->upgradesByKind.at(kind)) {
      tell(fmt::format("upgrade: {} {}", kKindNames.at(kind), step));
    }
  }
  // Printed without `tell`, so a new phase does not end the wait.
  if (now.tutorialPhase != before->tutorialPhase) Row(seconds, fmt::format("tutorial phase {}", now.tutorialPhase));
  // At most one mark a call: after a jump from 290 to 650 seconds, this call prints the mark for
  // 300 and the next call the one for 600.
  if (seconds >= nextMark) {
    Row(seconds, "-");
    nextMark += kSecondsBetweenMarks;
  }
}

void Timeline::Finish(double seconds) {
  if (!last) return;
  if (wasAtPlay) wait += seconds - lastSeconds;
  lastSeconds = seconds;
  Row(seconds, "end");
  EndWait(seconds);
  print(fmt::format("longest wait in play for a new room, ant or upgrade: {:.1f} minutes, from minute {:.1f}",
                    longestWait / kMinute, longestWaitBegan / kMinute));
}

void Timeline::Row(double seconds, std::string_view what) const {
  print(fmt::format("{:6.1f}  {:2}/{:<2}  {:2}/{:<2}  {:4}  {:5}  {:8}  {}", seconds / kMinute, last->areasOpen,
                    last->areas, last->Ants(), last->antSlots, last->wave, last->gems, last->Upgrades(), what));
}

void Timeline::EndWait(double seconds) {
  // Of two equally long waits, the earlier is kept.
  if (wait > longestWait) {
    longestWait = wait;
    longestWaitBegan = waitBegan;
  }
  wait = 0;
  waitBegan = seconds;
}

}  // namespace playtest
