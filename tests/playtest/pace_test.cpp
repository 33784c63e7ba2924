// The aims of docs/balance.md. Simulated time is the same on every run, so these may assert on it.

#include "game/design/level_designer.h"
#include "support/playthrough_test.h"

namespace playtest {
namespace {

constexpr double kHour = 60 * kMinute;

class Pace : public PlaythroughTest {
 protected:
  static int WaveRows() { return game::LevelDesigner::Instance().MaxWave(); }
};

TEST_F(Pace, TheNestTakesHoursWithSomethingNewEveryFiveMinutesAndRewardsShortenIt) {
  const auto secondsToComplete = [&](bool takesRewards) {
    SCOPED_TRACE(takesRewards ? "with rewards" : "without rewards");
    NewSave();
    Launch({.app = {.seed = 1}, .takesRewards = takesRewards, .framesPerSecond = 20});
    const Progress& now = game->Now();
    const auto gains = [&] { return now.areasOpen + now.Ants() + now.Upgrades(); };
    double lastAnt = 0;
    while (!now.HasReached(Goal::Complete)) {
      const int ants = now.Ants();
      if (!PlayUntil([&, before = gains()] { return gains() > before; }, 5 * kMinute)) {
        ADD_FAILURE() << "nothing new in the five minutes before minute " << game->Seconds() / kMinute;
        break;
      }
      if (now.Ants() > ants) lastAnt = game->Seconds();
    }
    EXPECT_GE(game->Seconds(), 1.5 * kHour);
    EXPECT_LE(game->Seconds(), 3 * kHour);
    EXPECT_GT(lastAnt, 0.75 * game->Seconds());
    EXPECT_GT(now.wave, WaveRows() * 3 / 4);
    return game->Seconds();
  };
  const double withRewards = secondsToComplete(true);
  EXPECT_LT(withRewards, 0.92 * secondsToComplete(false));
}

TEST_F(Pace, ACasualPlayerDigsTheNestOutWithinTwoAndAHalfHoursOfPlayAndNeverStallsLongInASitting) {
  // A person stops mining once nothing is left to buy, and looks in on the queen now and then. Its breaks put the
  // game away, so they count on the wall clock only.
  Launch(PlayerKind::Casual, 1);
  EXPECT_TRUE(Reaches(Goal::Complete, 8 * kHour));
  EXPECT_LE(game->PlaySeconds(), 2.5 * kHour);
  game->Finish();
  EXPECT_LE(game->Measured().StallMinutesMax(), 8);
}

TEST_F(Pace, AColonyLeftAloneAfterAnHourDigsTheNestOutAndFightsOnPastTheWaveTable) {
  Launch(PlayerKind::Guided, 2);
  Play(kHour);
  // At a hatching the upgrade menu, which would pause the game, is closed.
  const Progress& now = game->Now();
  ASSERT_TRUE(PlayUntil([&, ants = now.Ants()] { return now.Ants() > ants; }, 15 * kMinute));
  game->HandOver(PlayerKind::Idle);

  while (now.areasOpen < now.areas || now.wave < WaveRows() + 3) {
    const Progress before = now;
    Play(20 * kMinute);
    ASSERT_GT(now.wave, before.wave);
    ASSERT_TRUE(now.areasOpen > before.areasOpen || now.areasOpen == now.areas) << now.areasOpen;
  }
}

TEST_F(Pace, AColonyLeftAloneRightAfterTheTutorialOpensRoomsAndClearsAWave) {
  Launch(PlayerKind::Guided, 3);
  ASSERT_TRUE(Reaches(Goal::Tutorial, 10 * kMinute));
  const Progress before = game->Now();
  game.reset();

  Launch(PlayerKind::Idle, 3);
  const Progress& now = game->Now();
  // A wave comes only once no insect of the one before is alive or lies uncut, so a second new wave shows that the
  // colony has cleared the first one.
  EXPECT_TRUE(PlayUntil([&] { return now.areasOpen > before.areasOpen && now.wave >= before.wave + 2; }, 30 * kMinute))
      << "areas " << before.areasOpen << " to " << now.areasOpen << ", wave " << before.wave << " to " << now.wave;
}

TEST_F(Pace, AYoungColonyRecoversFromEveryAntFallenNoFoodAndTheLastWave) {
  Launch(PlayerKind::Guided, 4);
  Play(20 * kMinute);
  const Progress before = game->Now();
  const int lastWave = WaveRows();
  game.reset();
  int fallen = 0;
  for (const engine::PrefRow& row : save->Rows()) {
    if (row.key.find("/Slots/") != std::string::npos && row.key.ends_with("/Ant/Level") && save->GetInt(row.key) > 0) {
      save->SetInt(row.key.substr(0, row.key.rfind('/')) + "/HitPoint", 0);
      ++fallen;
    }
    if (row.key.ends_with("BoxItem") || row.key.ends_with("BoxFood")) save->DeleteKey(row.key);
  }
  ASSERT_EQ(fallen, before.Ants());
  save->SetInt("GemCount", 0);
  save->SetInt("CurrentWaveLevel", lastWave);

  Launch({.app = {.seed = 4}, .takesRewards = false, .framesPerSecond = 20});
  const Progress& now = game->Now();
  EXPECT_TRUE(PlayUntil([&] { return now.Ants() > before.Ants() && now.areasOpen > before.areasOpen; }, 15 * kMinute));
  EXPECT_TRUE(PlayUntil([&] { return now.wave > lastWave + 1; }, kHour)) << now.wave;
}

}  // namespace
}  // namespace playtest
