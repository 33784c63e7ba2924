/*
 * Plays the game through a scripted player and lets a test wait for a goal or for a span of game
 * time. The save outlives each game, so a second Launch carries on from it, while NewSave starts
 * afresh. Launch has to come before anything that plays, and again after NewSave, which leaves no
 * game running.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/prefs/preferences.h"
#include "playtest/players/playthrough.h"
#include "support/log_capture.h"

namespace playtest {

using Rows = std::vector<engine::PrefRow>;

constexpr double kMinute = 60;

/// The shipped game in a scripted player's hands, on a save in memory. A logged error fails the test.
class PlaythroughTest : public testing::Test {
 protected:
  /// Starts the game, or starts it again, on the test's save.
  void Launch(const Playthrough::Options& options) {
    game.reset();
    game.emplace(content, *save, options);
  }

  void Launch(PlayerKind player, std::uint64_t seed, int framesPerSecond = 20) {
    Launch({.app = {.seed = seed}, .player = player, .framesPerSecond = framesPerSecond});
  }

  void NewSave(const Rows& rows = {}) {
    // The game was built on the old save, so it has to end before that is replaced.
    game.reset();
    save.emplace();
    for (const auto& [key, value] : rows) {
      if (const auto* number = std::get_if<int>(&value)) save->SetInt(key, *number);
      if (const auto* number = std::get_if<float>(&value)) save->SetFloat(key, *number);
      if (const auto* text = std::get_if<std::string>(&value)) save->SetString(key, *text);
    }
  }

  // Checks before each step, so a condition that already holds plays nothing, and once more at the
  // end, so one met by the last step still counts. Time is the game's own.
  template <class Condition>
  bool PlayUntil(const Condition& isDone, double seconds) {
    const double end = game->Seconds() + seconds;
    while (!isDone() && game->Seconds() < end) game->Step();
    return isDone();
  }

  void Play(double seconds) {
    PlayUntil([] { return false; }, seconds);
  }

  testing::AssertionResult Reaches(Goal goal, double seconds) {
    const Progress& now = game->Now();
    if (PlayUntil([&] { return now.HasReached(goal); }, seconds)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "stalled in phase " << now.tutorialPhase << " with " << now.areasOpen
                                       << " areas and " << now.Ants() << " ants";
  }

  // Members are destroyed in reverse order: the game goes before the save and content it was
  // given, and the log goes last, so errors logged while the game ends still fail the test.
  test::LogCapture log;
  engine::Content content = game::LoadContent();
  std::optional<engine::Preferences> save{std::in_place};
  std::optional<Playthrough> game;
};

}  // namespace playtest
