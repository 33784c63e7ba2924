// The shipped game, played from its boot scene through touches alone.

#include "support/playthrough_test.h"

#include <set>
#include <vector>

#include "game/rewards/reward_item.h"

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
          if (phases.empty() || phases.back() != game->Now().tutorialPhase) phases.push_back(game->Now().tutorialPhase);
          return game->Now().HasReached(Goal::Tutorial);
        },
        10 * kMinute))
        << "stalled in phase " << phases.back();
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
  EXPECT_GT(game->Now().areas, 0);
  EXPECT_EQ(game->Now().areasOpen, 0);
  EXPECT_FALSE(game->Now().HasReached(Goal::Tutorial) || game->Now().HasReached(Goal::Complete));
}

}  // namespace
}  // namespace playtest
