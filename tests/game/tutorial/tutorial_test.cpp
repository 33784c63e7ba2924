/*
 * Starts the full game in a chosen tutorial phase and checks that it leads the player on from
 * there. Phase, open areas and box load are written to the stored preferences first, because the
 * scene takes them up when it starts. Tests then warp the ant to the place that matters, wait for
 * the phase to move on, and look at the arrow, the gates or the waves. One fixture also mends the
 * save as the scene is built, as the game does.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "game/ads/interstitial_timer.h"
#include "game/app/save_mending.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/queen.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_distributor.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/map_manager.h"
#include "game/colony/work/work_space.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/wave_manager.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/level_value.h"
#include "game/rewards/reward_item_emitter.h"
#include "game/tutorial/arrow_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/unlock_area.h"
#include "game/upgrades/level_menu.h"
#include "support/game_test.h"

// The shipped game, from saves that a restart can leave behind. The scripted player's tests play it from end to end.
namespace game {
namespace {

// The box's load is saved as one digit for each item. In these tests 0 is sand and 1 is food, and
// three items fill the box.
constexpr const char* kPlayerBoxKey = "Player/Ant/Avatar/Model/BoxItem";

class Tutorial : public test::GameTest {
 protected:
  // Writes the save, starts the game and gives it a second to settle. The preferences are kept
  // from one call to the next, so a test that calls this in a loop carries over whatever the
  // earlier run saved.
  void StartIn(int phase, std::initializer_list<std::string> openAreas = {}) {
    prefs.SetInt("TutorialLevel", phase);
    for (const std::string& area : openAreas)
      prefs.SetInt(area + "/Area/Mode", static_cast<int>(UnlockArea::Mode::Completed));
    Start("Game");
    Wait(1);
  }

  int Phase() const { return prefs.GetInt("TutorialLevel"); }
  // Compares addresses, so it asks for this very object and not one of the same name.
  static bool PointsAt(const engine::Component& place) {
    return ArrowManager::Main()->CurrentTarget() == &place.Object();
  }
  static void Visit(const engine::Component& place) { Player::Main()->Ant().WarpTo(place.Position()); }
};

TEST_F(Tutorial, EachPhaseSetsItsGates) {
  struct Case {
    int phase;
    bool queenEats, isFirstEggShown, areOtherEggsShown, isGemRoomHidden, isUpgradeRoomHidden, isOpen;
  };
  // The rows follow the order in which the gates open, which is not the order of the numbers: 2
  // comes after 10 and opens more. The values 5 and -3 gate nothing and behave like 18.
  for (const Case& c : {Case{0, false, false, false, true, true, false},
                        {7, false, false, false, true, true, false},
                        {8, true, false, false, true, true, false},
                        {10, true, true, false, true, true, false},
                        {2, true, true, true, false, true, false},
                        {12, true, true, true, false, false, false},
                        {18, true, true, true, false, false, true},
                        {5, true, true, true, false, false, true},
                        {-3, true, true, true, false, false, true}}) {
    SCOPED_TRACE(c.phase);
    prefs.SetInt("TutorialLevel", c.phase);
    // The interstitial timer asked for below is made on the way to the Game scene, so the run has
    // to begin at Boot.
    Start("Boot");
    ASSERT_TRUE(WaitUntil([] { return Scenes().Name() == "Game"; }, 2));
    const auto& slots = AntsManager::Main()->AllAntPacks();
    EXPECT_EQ(Queen::Main()->IsEatActive(), c.queenEats);
    EXPECT_EQ(slots[0]->EggSweeper().WorkSpace().Object().IsActiveSelf(), c.isFirstEggShown);
    // The second slot stands for all the slots after the first.
    EXPECT_EQ(slots[1]->EggSweeper().WorkSpace().Object().IsActiveSelf(), c.areOtherEggsShown);
    EXPECT_EQ(Get<UnlockArea>("Gems/FirstGems/Area").IsAbsoluteLock(), c.isGemRoomHidden);
    EXPECT_EQ(Get<UnlockArea>("Nest/UpgradeRoom/Area").IsAbsoluteLock(), c.isUpgradeRoomHidden);
    EXPECT_EQ(Get<Rewards::RewardItemEmitter>("Rewards/GemGift").IsEnabled(), c.isOpen);
    EXPECT_EQ(Ads::InterstitialTimer::Main()->Object().IsActiveSelf(), c.isOpen);
    // Just over fifteen seconds is long enough for an enemy to turn up, which must happen exactly
    // when the gem room is no longer hidden.
    Wait(15.1F);
    EXPECT_EQ(EnemyManager::Main()->FindAnyEnemy() != nullptr, !c.isGemRoomHidden);
  }
}

TEST_F(Tutorial, TheLastGemsHoldInputOffOnlyWhileTheAntMines) {
  // Two gems left make this the end of the mining, where input is held off.
  prefs.SetInt("Gems/FirstGems/Rocks/Rock1", 2);
  StartIn(3, {"Nest/FirstRoom", "Nest/FoodRoom", "Gems/FirstGems"});
  const auto& rock = Get<Gem::GemRock>("Gems/FirstGems/Rocks/Rock1");
  ASSERT_EQ(rock.GemCount()->Value(), 2);
  // Being in the phase is not enough to hold input: it must still be free after ten seconds away
  // from the rock.
  Wait(10);
  EXPECT_TRUE(InputManager::Main()->IsActive());

  Visit(*rock.MyWorkSpace());
  Step(3);
  EXPECT_FALSE(InputManager::Main()->IsActive());
  // Phase 3 goes on to 11. Input comes back a little later, so it gets a wait of its own.
  EXPECT_TRUE(WaitUntil([&] { return Phase() == 11; }, 20));
  EXPECT_TRUE(WaitUntil([] { return InputManager::Main()->IsActive(); }, 6));
}

TEST_F(Tutorial, SandThatKeepsAStepFromGoingOnIsSentToTheDoor) {
  // In phase 7 a single piece of sand is enough to send the player to the door; phases 8 and 9 are
  // tried with a full box.
  for (const auto& [phase, load] : {std::pair{7, "0"}, {8, "000"}, {9, "000"}}) {
    SCOPED_TRACE(phase);
    prefs.SetString(kPlayerBoxKey, load);
    StartIn(phase, {"Nest/FirstRoom", "Nest/FoodRoom"});
    const WorkSpace& door = *MapManager::Main()->GetDoorPoint();
    EXPECT_TRUE(PointsAt(door));
    Visit(door);
    Wait(4);
    EXPECT_FALSE(PointsAt(door));
  }
  // The last round left the game in phase 9 with an empty box, so the arrow is free to go on to
  // the egg.
  EXPECT_TRUE(PointsAt(Queen::Main()->EggDistributor()));
}

TEST_F(Tutorial, FoodThatLeavesNoRoomForTheEggIsSentToTheStore) {
  prefs.SetString(kPlayerBoxKey, "111");
  StartIn(9, {"Nest/FirstRoom", "Nest/FoodRoom"});
  EXPECT_TRUE(PointsAt(*AntsManager::Main()->GetFoodBoxPoint(false)));
}

TEST_F(Tutorial, TheStoreKeepsItsArrowWhenTheBoxWasNeverEmptySinceBeforeTheFight) {
  // One piece of sand and two of food. The door later takes the sand but the food stays, so the
  // box is at no time empty, and the arrow to the store must not depend on seeing it empty.
  prefs.SetString(kPlayerBoxKey, "011");
  StartIn(6, {"Nest/FirstRoom", "Nest/FoodRoom"});
  Wait(10);
  // Far more damage than any health here, so one blow ends the fight. Standing at the butcher's
  // place then moves the phase from 6 to 7.
  EnemyManager::Main()->GetTutorialEnemy().TakeDamage(1'000'000);
  Visit(EnemyManager::Main()->GetTutorialEnemy().ButcherArea());
  ASSERT_TRUE(WaitUntil([&] { return Phase() == 7; }, 20));

  Visit(*MapManager::Main()->GetDoorPoint());
  Wait(4);
  EXPECT_TRUE(PointsAt(*AntsManager::Main()->GetFoodBoxPoint(false)));
}

TEST_F(Tutorial, ARestartJustAfterTheFirstWaveBeganStartsNoSecond) {
  StartIn(16);
  ASSERT_TRUE(WaitUntil([&] { return prefs.GetInt("CurrentWaveLevel") == 1; }, 40));
  // The wave level is saved before the phase moves on, and the restart has to fall between the
  // two. If the phase had already changed, the test would prove nothing.
  ASSERT_EQ(Phase(), 16);
  Restart();
  // Long enough for a second wave to be called by mistake; the wave level must still be 1 while
  // the phase catches up to 17.
  Wait(40);
  EXPECT_EQ(Phase(), 17);
  EXPECT_EQ(prefs.GetInt("CurrentWaveLevel"), 1);

  for (Enemy* enemy : WaveManager::Main()->WaveEnemies()) enemy->TakeDamage(1'000'000);
  Step();
  EXPECT_EQ(Phase(), 18);
}

/// As the game starts a scene, with the save mended first.
class MendedTutorial : public Tutorial {
 protected:
  void PrepareRun() override {
    // The base prepares the run first; the mending is then hooked to the moment the scene is
    // built.
    Tutorial::PrepareRun();
    Scenes().OnBuilt.Add(engine::Owner::Nobody(), MendSave);
  }
};

TEST_F(MendedTutorial, APhaseThatCallsNoFirstWaveIsMendedIntoTheStepThatDoes) {
  for (const int phase : {5, 13, 14, 15, 17, 18}) {
    SCOPED_TRACE(phase);
    // The previous round ended with the first wave begun, so the level goes back to 0 to give the
    // mending something to find.
    prefs.SetInt("CurrentWaveLevel", 0);
    StartIn(phase);
    EXPECT_EQ(Phase(), 16);
    EXPECT_TRUE(WaitUntil([&] { return prefs.GetInt("CurrentWaveLevel") == 1; }, 40));
  }
}

TEST_F(MendedTutorial, TheLastPhaseIsReachedWhenTheFirstWaveIsClearedAndHoldsAcrossRestarts) {
  StartIn(16);
  ASSERT_TRUE(WaitUntil([&] { return Phase() == 17; }, 40));
  for (Enemy* enemy : WaveManager::Main()->WaveEnemies()) enemy->TakeDamage(1'000'000);
  Step();
  ASSERT_EQ(Phase(), 18);

  // The second restart starts from what the first one saved, so it shows that the last phase is
  // kept and not mended back to 16.
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    Restart();
    Wait(15.1F);
    EXPECT_EQ(Phase(), 18);
    EXPECT_FALSE(TutorialManager::Main()->IsEnabled());
    EXPECT_EQ(ArrowManager::Main()->CurrentTarget(), nullptr);
    EXPECT_TRUE(Queen::Main()->IsEatActive());
    EXPECT_FALSE(Get<UnlockArea>("Nest/UpgradeRoom/Area").IsAbsoluteLock());
    EXPECT_TRUE(Get<Rewards::RewardItemEmitter>("Rewards/GemGift").IsEnabled());
    EXPECT_NE(EnemyManager::Main()->FindAnyEnemy(), nullptr);
  }
}

TEST_F(Tutorial, TheMenuIsGivenBackWholeWhenEveryKindWasUpgradedBeforeARestart) {
  // With every kind already upgraded there is nothing left to guide, so opening the menu takes
  // phase 12 straight to 16.
  for (const std::string kind : {"Player", "Worker", "Battle", "Sheff"}) prefs.SetInt(kind + "_UpgradeSaveData", 1);
  StartIn(12, {"Nest/FirstRoom", "Nest/FoodRoom", "Gems/FirstGems", "Nest/UpgradeRoom"});
  Wait(3);
  Player::Main()->Ant().WarpTo(ArrowManager::Main()->CurrentTarget()->Position());
  Wait(1);
  const LevelMenu& menu = *Scenes().FindFirst<LevelMenu>();
  ASSERT_TRUE(menu.IsActive());
  EXPECT_EQ(Phase(), 16);
  EXPECT_FALSE(IsShown("Settings/SafeArea/Gear")) << "the gear makes way for the menu's close button";

  // The arrow now points at the way out of the menu. Tapping it closes the menu and must also
  // release the buttons and tabs that the tutorial had held.
  Tap(ArrowManager::Main()->CurrentTarget2D()->ScreenRect().Center());
  Step(2);
  EXPECT_FALSE(menu.IsActive());
  EXPECT_TRUE(IsShown("Settings/SafeArea/Gear"));
  EXPECT_TRUE(menu.IsButtonHandlingEnabledUpgrade && menu.IsTabHandlingEnabledPlayer);
  EXPECT_EQ(ArrowManager::Main()->CurrentTarget2D(), nullptr);
}

TEST_F(Tutorial, TheUpgradeStepLeadsThroughThePlayerThenTheFighterTheDiggerAndTheFeeder) {
  StartIn(12, {"Nest/FirstRoom", "Nest/FoodRoom", "Gems/FirstGems", "Nest/UpgradeRoom"});
  // Enough gems that no price can hold up the four upgrades.
  DataManager::Main()->gemCount->SetValue(1'000'000);
  Wait(3);
  Player::Main()->Ant().WarpTo(ArrowManager::Main()->CurrentTarget()->Position());
  Wait(1);
  const LevelMenu& menu = *Scenes().FindFirst<LevelMenu>();
  ASSERT_TRUE(menu.IsActive());

  // Each kind in turn: the arrow leads to its tab, which alone reacts, and then to the Upgrade button.
  std::vector<std::string> guided;
  // The number of frames is a limit against an arrow that never arrives. The loop normally ends
  // when the arrow reaches the back button, and frames without a target are just played on.
  for (int frame = 0; frame < 1200; ++frame) {
    const engine::UiRect* target = ArrowManager::Main()->CurrentTarget2D();
    if (target == nullptr) {
      Step();
      continue;
    }
    if (&target->Object() == &menu.BtnBack()->Object()) break;
    if (&target->Object() == &menu.BtnUpgrade()->Object()) {
      // Joins the names of the tabs that react at this moment. Two at once would give a name such
      // as Player+Battle, which the final comparison rejects.
      std::string tabs;
      for (const auto& [name, flag] : {std::pair{"Player", menu.IsTabHandlingEnabledPlayer},
                                       {"Battle", menu.IsTabHandlingEnabledBattle},
                                       {"Worker", menu.IsTabHandlingEnabledWorker},
                                       {"Sheff", menu.IsTabHandlingEnabledSheff}}) {
        if (flag) tabs += std::string(tabs.empty() ? "" : "+") + name;
      }
      guided.push_back(tabs);
    }
    Tap(target->ScreenRect().Center());
    Step();
  }
  // An arrow that came back to the Upgrade button for the same kind would add its name twice, so
  // the exact list also shows one upgrade for each kind.
  EXPECT_EQ(guided, (std::vector<std::string>{"Player", "Battle", "Worker", "Sheff"}));
  EXPECT_EQ(Phase(), 16);
}

}  // namespace
}  // namespace game
