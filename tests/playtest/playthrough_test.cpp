// The shipped game, played from its boot scene through touches alone.

#include "playtest/players/playthrough.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "engine/prefs/preferences.h"
#include "game/rewards/reward_item.h"
#include "support/log_capture.h"

namespace playtest {
namespace {

using Rows = std::vector<engine::PrefRow>;

constexpr double kMinute = 60;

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
    game.reset();
    save.emplace();
    for (const auto& [key, value] : rows) {
      if (const auto* number = std::get_if<int>(&value)) save->SetInt(key, *number);
      if (const auto* number = std::get_if<float>(&value)) save->SetFloat(key, *number);
      if (const auto* text = std::get_if<std::string>(&value)) save->SetString(key, *text);
    }
  }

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

  test::LogCapture log;
  engine::Content content = game::LoadContent();
  std::optional<engine::Preferences> save{std::in_place};
  std::optional<Playthrough> game;
};

TEST_F(PlaythroughTest, TheArrowsLeadThroughTheTutorialInFourToTenMinutesAtAnyFrameRate) {
  for (const int framesPerSecond : {20, 60, 144}) {
    SCOPED_TRACE(framesPerSecond);
    NewSave();
    Launch(PlayerKind::Guided, framesPerSecond, framesPerSecond);
    EXPECT_TRUE(Reaches(Goal::Tutorial, 10 * kMinute));
    EXPECT_GE(game->Seconds(), 4 * kMinute);
  }
}

TEST_F(PlaythroughTest, TheTutorialGoesOnAfterARestartAtEitherEndOrInTheMiddleOfAnyPhase) {
  // The saves that a kill could leave, phase by phase.
  std::vector<std::vector<Rows>> phases;
  Launch(PlayerKind::Guided, 1);
  for (int phase = -1; !game->Now().isTutorialOver && game->Seconds() < 10 * kMinute; game->Step()) {
    if (std::exchange(phase, game->Now().tutorialPhase) != game->Now().tutorialPhase) phases.emplace_back();
    if (Rows rows = save->Rows(); phases.back().empty() || rows != phases.back().back()) {
      phases.back().push_back(std::move(rows));
    }
  }
  ASSERT_EQ(phases.size(), 14);

  for (std::size_t i = 0; i < phases.size(); ++i) {
    const std::size_t count = phases[i].size();
    for (const std::size_t moment : std::set{std::size_t{0}, count / 2, count - 1}) {
      NewSave(phases[i][moment]);
      Launch(PlayerKind::Guided, moment);
      EXPECT_TRUE(Reaches(Goal::Tutorial, 12 * kMinute)) << "from save " << moment << " of step " << i;
    }
  }
}

TEST_F(PlaythroughTest, TheTutorialGoesOnAfterTheMonkeyHasHadItsTurns) {
  for (const int seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    NewSave();
    for (int turn = 0; turn < 6; ++turn) {
      Launch(PlayerKind::Monkey, seed * 10 + turn);
      Play(kMinute);
      game->HandOver(PlayerKind::Guided);
      Play(20 + 5 * seed);
    }
    EXPECT_TRUE(Reaches(Goal::Tutorial, 12 * kMinute));
  }
}

TEST_F(PlaythroughTest, TheNestCanBeCompletedOverManySittingsAndWithoutAnyReward) {
  for (int sitting = 0; sitting < 30; ++sitting) {
    Launch({.app = {.seed = 5}, .takesRewards = false, .framesPerSecond = 20});
    if (Reaches(Goal::Complete, 10 * kMinute)) break;
  }
  EXPECT_TRUE(Reaches(Goal::Complete, 0));
  EXPECT_GT(game->Now().Upgrades(), 4);
  EXPECT_GT(game->Now().wave, 1);
}

TEST_F(PlaythroughTest, TheGuidedPlayerIsPaidForWatchingAdverts) {
  Launch(PlayerKind::Guided, 3);
  ASSERT_TRUE(Reaches(Goal::Tutorial, 10 * kMinute));
  ASSERT_EQ(game->World().Gifts().size(), 2);
  for (const game::Rewards::RewardItem* gift : game->World().Gifts()) {
    EXPECT_TRUE(PlayUntil([&] { return gift->IsGranting(); }, 15 * kMinute)) << gift->Object().Name();
  }
}

TEST_F(PlaythroughTest, TheSameSeedGivesTheSameSave) {
  const auto play = [&] {
    NewSave();
    Launch(PlayerKind::Guided, 7);
    Play(15 * kMinute);
    game->HandOver(PlayerKind::Monkey);
    Play(2 * kMinute);
    return save->Rows();
  };
  EXPECT_TRUE(play() == play());
}

TEST_F(PlaythroughTest, TheIdlePlayerChangesNothingInANewGame) {
  Launch(PlayerKind::Idle, 1);
  Play(kMinute);
  EXPECT_GT(game->Now().areas, 0);
  EXPECT_EQ(game->Now().areasOpen, 0);
  EXPECT_FALSE(game->Now().HasReached(Goal::Tutorial) || game->Now().HasReached(Goal::Complete));
}

}  // namespace
}  // namespace playtest
