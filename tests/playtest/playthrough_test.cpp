// The shipped game, played from its boot scene through touches alone.

#include "support/playthrough_test.h"

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/clocks.h"
#include "game/colony/ants/worker.h"
#include "game/rewards/reward_item.h"
#include "playtest/players/timeline.h"

namespace playtest {
namespace {

TEST_F(PlaythroughTest, TheArrowsLeadThroughTheTutorialInFourToTenMinutesAtAnyFrameRate) {
  for (const int framesPerSecond : {20, 60, 144}) {
    SCOPED_TRACE(framesPerSecond);
    NewSave();
    Launch(PlayerKind::Guided, framesPerSecond, framesPerSecond);
    std::vector<int> phases;
    EXPECT_TRUE(PlayUntil(
        [&] {
          // A phase is noted when it differs from the last one noted, and before the goal is
          // tested, so the phase in which the tutorial ends is in the list too. The first call
          // always notes one, which the failure message needs for phases.back().
          if (phases.empty() || phases.back() != game->Now().tutorialPhase) phases.push_back(game->Now().tutorialPhase);
          return game->Now().HasReached(Goal::Tutorial);
        },
        10 * kMinute))
        << "stalled in phase " << phases.back();
    // The phases do not run in the order of their numbers: 2 and 3 come after 10, while 5, 13, 14
    // and 15 do not come up at all.
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 4, 6, 7, 8, 9, 10, 2, 3, 11, 12, 16, 17, 18}));
    EXPECT_GE(game->Seconds(), 4 * kMinute);
  }
}

TEST_F(PlaythroughTest, ACasualPlayerEndsTheTutorialWithinTwelveMinutesAndRarelyPushesInVain) {
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    NewSave();
    Launch(PlayerKind::Casual, seed);
    EXPECT_TRUE(Reaches(Goal::Tutorial, 12 * kMinute));
    game->Finish();
    const Measures& measured = game->Measured();
    ASSERT_TRUE(measured.TutorialSeconds() && measured.StuckShare());
    EXPECT_DOUBLE_EQ(*measured.TutorialSeconds(), game->Seconds());
    EXPECT_LE(*measured.StuckShare(), 0.02);
  }
}

// A break puts the game away as a phone does when its screen goes off: the clock moves on, the game does not, and
// it comes back with one ordinary frame. The timeline's rows still give the longest stall again.
TEST_F(PlaythroughTest, ACasualPlayersBreakChangesNothingInTheGameAndTheTimelineStillAddsUp) {
  Launch(PlayerKind::Casual, 4);
  std::vector<std::string> lines;
  Timeline timeline([&](const std::string& line) { lines.push_back(line); });
  const auto step = [&] {
    game->Step();
    if (game->World().IsInGame()) timeline.Note(game->Seconds(), game->Now(), !game->IsPutAway());
  };
  const auto untilPutAway = [&] {
    for (const double end = game->Seconds() + 40 * kMinute; !game->IsPutAway() && game->Seconds() < end;) step();
    return game->IsPutAway();
  };
  for (int breaks = 0; breaks < 2; ++breaks) {
    SCOPED_TRACE(breaks);
    ASSERT_TRUE(untilPutAway());
    const Progress before = Progress::Of(game->World());
    const Rows saved = save->Rows();
    const engine::Vec3 antWas = game->World().Ant().Position();
    const std::int64_t frame = engine::Time().Frame();
    const double realWas = engine::Time().Now(engine::Clock::Real);
    const double began = game->Seconds();
    const double played = game->PlaySeconds();
    // To the last frame away: the save saw no change either.
    Rows away;
    // The copy is taken before each step, so the last one shows the save just before the frame
    // that brings the game back. That frame is played and may write to the save, so a copy taken
    // after the loop would not do.
    for (const double end = game->Seconds() + 40 * kMinute; game->IsPutAway() && game->Seconds() < end; step()) {
      away = save->Rows();
    }
    ASSERT_FALSE(game->IsPutAway());
    EXPECT_TRUE(away == saved);
    EXPECT_GE(game->Seconds() - began, 2 * kMinute);
    EXPECT_NEAR(game->PlaySeconds() - played, 1.0 / 20, 1e-9);
    EXPECT_EQ(engine::Time().Frame(), frame + 1);
    EXPECT_NEAR(engine::Time().Now(engine::Clock::Real) - realWas, 1.0 / 20, 1e-6) << "no catch-up";
    const Progress back = Progress::Of(game->World());
    EXPECT_EQ(std::tie(back.areasOpen, back.antsByKind, back.wave, back.upgradesByKind, back.gems),
              std::tie(before.areasOpen, before.antsByKind, before.wave, before.upgradesByKind, before.gems));
    EXPECT_LT(engine::FlatDistance(game->World().Ant().Position(), antWas), 0.05F);
  }
  for (const double end = game->Seconds() + 10 * kMinute; game->Seconds() < end;) step();
  timeline.Finish(game->Seconds());
  game->Finish();

  // The longest stall again from the rows: the minutes from news to news, less those from "break" to "back".
  double longest = 0;
  double wait = 0;
  double last = 0;
  bool isAway = false;
  int breakRows = 0;
  for (const std::string& line : lines) {
    std::istringstream row(line);
    double minute = 0;
    if (!(row >> minute)) continue;
    // The stretch before a row belongs to the state that the row before it left, so it is added
    // before isAway changes: time up to a break counts, time up to a return does not. With news at
    // minute 3, a break at 5, a return at 9 and news at 10, the wait is 2 + 1 = 3 minutes.
    if (!isAway) wait += minute - last;
    last = minute;
    const bool isNews = line.ends_with("room") || line.find("ant: ") != std::string::npos ||
                        line.find("upgrade: ") != std::string::npos || line.ends_with("end");
    if (line.ends_with("break")) {
      isAway = true;
      ++breakRows;
    }
    if (line.ends_with("back")) isAway = false;
    if (!isNews) continue;
    longest = std::max(longest, wait);
    wait = 0;
  }
  EXPECT_GE(breakRows, 2);
  // The rows round their minutes to one decimal, so a sum over several of them can be off by more
  // than one rounding. The figure in the closing line below is rounded just once.
  EXPECT_NEAR(longest, game->Measured().StallMinutesMax(), 0.15);
  const std::string said = lines.back().substr(lines.back().find(": ") + 2);
  EXPECT_NEAR(std::stod(said), game->Measured().StallMinutesMax(), 0.051) << lines.back();
}

TEST_F(PlaythroughTest, TheTutorialGoesOnAfterARestartAtEitherEndOrInTheMiddleOfAnyPhase) {
  // The saves that a kill could leave, phase by phase.
  std::vector<std::vector<Rows>> phases;
  Launch(PlayerKind::Guided, 1);
  for (int phase = -1; !game->Now().isTutorialOver && game->Seconds() < 10 * kMinute; game->Step()) {
    // std::exchange stores the phase of this frame and returns that of the frame before. The start
    // value of -1 makes the first pass open a group, so phases.back() is there to be used.
    if (std::exchange(phase, game->Now().tutorialPhase) != game->Now().tutorialPhase) phases.emplace_back();
    if (Rows rows = save->Rows(); phases.back().empty() || rows != phases.back().back()) {
      phases.back().push_back(std::move(rows));
    }
  }
  // The loop ends as soon as the tutorial is over, so the last of the fifteen phases listed in the
  // first test gets no group.
  ASSERT_EQ(phases.size(), 14);

  for (std::size_t i = 0; i < phases.size(); ++i) {
    const std::size_t count = phases[i].size();
    // The set drops repeats: a phase with one save is tried once, one with two saves twice. No
    // group is empty, so count - 1 cannot wrap.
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
      // Without a NewSave between turns, each launch goes on from what the last turn left. No seed
      // repeats: 10 to 15 for the first, 40 to 45 for the last.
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
    // Each sitting goes on from the save of the one before, for 30 times 10 minutes or five hours
    // at most. Running out of time in a sitting is no failure.
    Launch({.app = {.seed = 5}, .takesRewards = false, .framesPerSecond = 20});
    if (Reaches(Goal::Complete, 10 * kMinute)) break;
  }
  // With no time to play, this only asks whether the last sitting reached the goal.
  EXPECT_TRUE(Reaches(Goal::Complete, 0));
  EXPECT_GT(game->Now().Upgrades(), 4);
  EXPECT_GT(game->Now().wave, 1);
}

TEST_F(PlaythroughTest, TheGuidedPlayerIsPaidForWatchingAdverts) {
  Launch(PlayerKind::Guided, 3);
  ASSERT_TRUE(Reaches(Goal::Tutorial, 10 * kMinute));
  ASSERT_EQ(game->World().Gifts().size(), 2);
  for (const game::Rewards::RewardItem* gift : game->World().Gifts()) {
    // The gifts are awaited in turn, so a grant of the second that is over before the first begins
    // granting does not count.
    EXPECT_TRUE(PlayUntil([&] { return gift->IsGranting(); }, 15 * kMinute)) << gift->Object().Name();
  }
}

TEST_F(PlaythroughTest, TheSameSeedGivesTheSameSave) {
  const auto play = [&] {
    NewSave();
    Launch(PlayerKind::Guided, 7);
    Play(15 * kMinute);
    // HandOver takes no seed, so the monkey's touches too must follow from the seed of the launch.
    game->HandOver(PlayerKind::Monkey);
    Play(2 * kMinute);
    return save->Rows();
  };
  EXPECT_TRUE(play() == play());
}

TEST_F(PlaythroughTest, InTheConsentRegionEachPlayerAnswersTheFirstStartByTouch) {
  for (const PlayerKind kind : {PlayerKind::Guided, PlayerKind::Idle, PlayerKind::Monkey}) {
    SCOPED_TRACE(static_cast<int>(kind));
    NewSave();
    const Playthrough::Options options{.app = {.seed = 2, .isConsentRegion = true}, .player = kind};
    Launch(options);
    Play(3);
    EXPECT_FALSE(game->World().IsInGame()) << "it waits for the answer";
    EXPECT_TRUE(PlayUntil([&] { return game->World().IsInGame(); }, kMinute));
    const int answer = save->GetInt("LocalMediation.HasUserConsent", -1);
    if (kind == PlayerKind::Monkey) {
      EXPECT_TRUE(answer == 0 || answer == 1);
    } else {
      EXPECT_EQ(answer, kind == PlayerKind::Guided ? 1 : 0);
    }

    Launch(options);
    EXPECT_TRUE(PlayUntil([&] { return game->World().IsInGame(); }, 2)) << "it is asked only once";
  }
}

TEST_F(PlaythroughTest, TheIdlePlayerChangesNothingInANewGame) {
  Launch(PlayerKind::Idle, 1);
  Play(kMinute);
  // Shows that there is a nest to open; with no areas at all, the next check would hold as well.
  EXPECT_GT(game->Now().areas, 0);
  EXPECT_EQ(game->Now().areasOpen, 0);
  EXPECT_FALSE(game->Now().HasReached(Goal::Tutorial) || game->Now().HasReached(Goal::Complete));
}

}  // namespace
}  // namespace playtest
