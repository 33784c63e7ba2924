/*
 * Plays waves through a simulated nest and checks what the player sees, what is saved and when the
 * next wave comes. A test puts any saved level or replacement sheet in place, then calls Begin or
 * BeginAt, which load the scene that reads them. WaveLevelUp runs a start, and the helpers kill,
 * butcher and empty the enemies until the next one is due. Prefs carry the state over a Restart,
 * so most rules are checked on both sides of one. The sheet tests at the end need no nest: they
 * load an empty scene and ask LevelDesigner directly.
 */
#include <algorithm>
#include <array>
#include <climits>

#include "engine/camera/camera.h"
#include "engine/content/prefab.h"
#include "engine/core/device.h"
#include "engine/core/roster.h"
#include "engine/ui/label.h"
#include "engine/ui/sign_bounds.h"
#include "game/design/level_designer.h"
#include "game/enemies/level_viewer.h"
#include "game/enemies/surface_test.h"
#include "game/enemies/wanted_board.h"
#include "game/enemies/wanted_manager.h"

namespace game {
namespace {

// Paths into the wave_hud template that Begin adds to the scene, so a node renamed there must be
// renamed here. Some checks append "Switch" to a path, which names a sibling node such as
// Banners/CompleteSwitch.
const std::string kAlert = "WaveHud/Banners/Alert";
const std::string kBossAlert = "WaveHud/Banners/BossAlert";
const std::string kComplete = "WaveHud/Banners/Complete";
const std::string kWanted = "WaveHud/Banners/Wanted";
const std::string kHeader = "WaveHud/Status/SafeArea/Header";
const std::string kCounts = "WaveHud/Status/SafeArea/Counts";

// Constructing the fixture loads no scene, so a test can still set prefs or override the wave
// sheet before it calls Begin.
class Wave : public SurfaceTest {
 protected:
  // Coarse steps of 0.05 s. Time limits in the tests need a margin wider than one step, as with
  // the alert due at 4 s, which is checked at 3.8 and 4.2.
  Wave() { frameSeconds = 1.0F / 20; }

  // Needs a wave that has arrived: `at` throws on an empty list.
  static Enemy& First() { return *Waves().WaveEnemies().at(0); }
  static bool IsStarting() { return Waves().IsBeginFocusAnimation(); }

  // Call it while a start is running. A failed ASSERT leaves only this helper, and the calling
  // test goes on.
  void FinishStart() {
    ASSERT_TRUE(IsStarting());
    ASSERT_TRUE(WaitUntil([] { return !IsStarting(); }, 30));
  }

  /// Begins a game whose wave `level` has just arrived.
  void BeginAt(int level) {
    // One below the wanted level, because WaveLevelUp moves on by one: BeginAt(1) saves 0, and
    // BeginAt(4) leads past the three rows of the table. It must be saved before Begin.
    prefs.SetInt("CurrentWaveLevel", level - 1);
    Begin();
    Waves().WaveLevelUp(nullptr, true);
    FinishStart();
  }

  // All die before the first is butchered. Butchering takes game time, in which a living enemy
  // would go on acting.
  void ButcherWave() {
    for (Enemy* enemy : Waves().WaveEnemies()) Kill(*enemy);
    for (Enemy* enemy : Waves().WaveEnemies()) Butcher(*enemy);
  }

  // Matches the infix in names such as "0_Wave_1_Enemy_0". The key of the list itself,
  // "WaveEnemySaves", has no such infix and is not counted.
  int WaveKeyCount() const {
    const auto rows = prefs.Rows();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const engine::PrefRow& row) {
      return row.key.find("_Wave_") != std::string::npos;
    }));
  }

  // The three constant insects of the nest are taken off. An emptied enemy in Mode::Disable counts
  // for as long as it is in the scene.
  static int WaveEnemiesInScene() { return static_cast<int>(Scenes().FindAll<Enemy>().size()) - 3; }
};

TEST_F(Wave, AStartWaitsAlertsBringsTheEnemiesAndEndsInTheWantedList) {
  prefs.SetInt("CurrentWaveLevel", 1);
  Begin();
  int started = 0;
  Waves().WaveLevelUp([&] { ++started; }, false);
  // A request during a start is dropped together with its callback: `started` ends at 1, not at 10
  // or 11.
  Waves().WaveLevelUp([&] { started += 10; }, true);
  // The 4 s of row 2 run on scaled time. Ten seconds at scale 0 use up none of them, so the alert
  // still comes between 3.8 and 4.2 s after the scale returns.
  Time().SetScale(0);
  Wait(10);
  Time().SetScale(1);
  Wait(3.8F);
  EXPECT_FALSE(IsShown(kAlert));
  Wait(0.4F);
  EXPECT_TRUE(IsShown(kAlert) && !IsShown(kBossAlert));

  // From the alert on, the start runs on unscaled time: with the scale at 0 the enemies still
  // arrive about 3 s after the alert.
  Time().SetScale(0);
  Wait(2.6F);
  EXPECT_EQ(LevelViewer::Level(), 1);
  Wait(0.4F);
  EXPECT_EQ(Text("WaveHud/Status/SafeArea/Wave/Number"), "2");
  // A name is the kind, the row counted from 0 and a number within the kind. Wave 2 is row 1, with
  // two of kind 0 and one of kind 2.
  EXPECT_EQ(WaveManager::WaveEnemiesSaveData(), "0_Wave_1_Enemy_0\n0_Wave_1_Enemy_1\n2_Wave_1_Enemy_0\n");
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(Waves().WaveEnemies()[k]->Position().x, -19 - 2 * k, 1);

  Time().SetScale(1);
  Wait(2);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(IsShown(kAlert) || IsShown(kWanted));
  // The cut-away must have every newcomer in view, between 0.2 and 0.8 of the screen's width.
  for (const Enemy* enemy : Waves().WaveEnemies()) {
    const auto& camera = *engine::Camera::Main();
    EXPECT_NEAR(camera.ScreenToViewport(camera.WorldToScreen(enemy->Position())).x, 0.5F, 0.3F);
  }
  FinishStart();
  EXPECT_TRUE(IsShown(kWanted));
}

// The row brings two of kind 0 and one each of the bosses 1 and 3. Enemies are listed by kind, so
// wave[0] and wave[1] are the insects and wave[2] and wave[3] the bosses.
TEST_F(Wave, TheHeaderCountsTheLivingAndTheLastDeathShowsTheBanner) {
  content.Override("sheets/waves.tsv", "1\t1\t2\t1\t0\t1\n");
  BeginAt(1);
  std::vector<std::pair<int, bool>> posters;
  for (const WantedBoard* board : WantedManager::Main()->BeginActiveBoards()) {
    posters.emplace_back(board->Count(), board->IsBoss());
  }
  EXPECT_EQ(posters, (std::vector<std::pair<int, bool>>{{2, false}, {1, true}, {1, true}}));
  Tap({270, 700});
  EXPECT_FALSE(IsShown(kWanted + "Switch"));

  int cleared = 0;
  Waves().OnWaveClearOneShot.Add(&Waves(), [&] { ++cleared; });
  const EnemyList& wave = Waves().WaveEnemies();
  Kill(*wave[0]);
  // Two labels joined, not a twelve: one insect and two bosses are left.
  EXPECT_EQ(Text(kCounts + "/Insects/Pill/Text") + Text(kCounts + "/Bosses/Pill/Text"), "12");
  Kill(*wave[1]);
  Kill(*wave[2]);
  // With both insects dead and one boss alive, only the boss half of the header stays.
  EXPECT_TRUE(IsShown(kHeader + "/BossesSwitch") && !IsShown(kHeader + "/InsectsSwitch") && !IsShown(kComplete));
  Kill(*wave[3]);
  ASSERT_EQ(Sent("WaveLevel").size(), 1U);
  // The space after the 2 belongs to the search, so a value of 20 would not pass.
  EXPECT_NE(Sent("WaveLevel")[0].find("progression2=2 "), std::string::npos) << Sent("WaveLevel")[0];
  EXPECT_TRUE(IsShown(kComplete) && !IsShown(kHeader));
  EXPECT_EQ(cleared, 1);
  Wait(3.1F);
  EXPECT_FALSE(IsShown(kComplete + "Switch"));
}

TEST_F(Wave, TheHeaderShowsTheKindsOfInsectsThatItCounts) {
  // A grasshopper, two beetles and a beetle boss: no ladybird.
  content.Override("sheets/waves.tsv", "1\t1\t0\t0\t1\t0\t2\t1\n");
  BeginAt(1);
  // Joins the icon names in the order of the label, so the checks cover the order as well as the
  // set.
  const auto icons = [](const std::string& count) {
    std::string names;
    for (const engine::Icon& icon : Get<engine::Label>(kCounts + "/" + count + "/Pill/Text").Look().icons) {
      names += icon.name + " ";
    }
    return names;
  };
  EXPECT_EQ(icons("Insects"), "grasshopper beetle ");
  EXPECT_EQ(icons("Bosses"), "beetle_boss ");
  Kill(*Waves().WaveEnemies().at(0));
  EXPECT_EQ(Text(kCounts + "/Insects/Pill/Text"), "2");
  EXPECT_EQ(icons("Insects"), "beetle ") << "a kind that is gone leaves the header";
}

// Wave 2 has two kinds and so two posters. On this screen 1080/540 and 1920/960 are both 2, and
// the scale must be exactly that after an earlier wave has already shown a poster.
TEST_F(Wave, APosterKeepsItsSizeFromWaveToWaveOnAScreenOfAnySize) {
  BeginAt(1);
  Shared<engine::Screen>().Resize({1080, 1920});
  Waves().WaveLevelUp(nullptr, true);
  FinishStart();
  Wait(1);
  const auto& posters = WantedManager::Main()->BeginActiveBoards();
  ASSERT_EQ(posters.size(), 2U);
  for (const WantedBoard* poster : posters) EXPECT_NEAR(poster->Object().Scale().x, 2, 0.01F);
}

TEST_F(Wave, TheFrameRateOfADebugRunStandsClearOfTheInsectCountsOnAnyScreen) {
  BeginAt(4);
  engine::Prefab<engine::SceneObject>("debug/frame_rate").Instantiate().SetActive(true);
  for (const engine::Vec2& screen : {engine::Vec2(540, 960), engine::Vec2(540, 1260), engine::Vec2(720, 960)}) {
    Shared<engine::Screen>().Resize(screen);
    Wait(1);
    std::vector<engine::Rect> pills;
    std::vector<engine::Rect> kept;
    // The side that a sign keeps tells the two apart: the pills are Below, the frame rate is
    // Outside.
    for (const engine::SignBounds* bounds : engine::Roster<engine::SignBounds>::Members()) {
      if (bounds->Side() == engine::SignBounds::Keeps::Below) pills.push_back(bounds->ScreenRect());
      if (bounds->Side() == engine::SignBounds::Keeps::Outside) kept.push_back(bounds->ScreenRect());
    }
    ASSERT_EQ(pills.size(), 2U) << "the wave and its count of insects";
    ASSERT_EQ(kept.size(), 1U) << "the frame rate";
    // What the pills' lips and shadows add below them, and a gap.
    const float clearance = 12 * std::min(screen.x / 540, screen.y / 960);
    for (const engine::Rect& pill : pills) {
      // A rectangle's y is its lower edge and Max its upper right corner. The rate passes if it
      // ends left of the pill, begins right of it, or has its top a full clearance under it. The
      // smaller ratio is 1 on all three screens, so the clearance is 12 each time.
      const bool isBeside = kept[0].Max().x <= pill.x || kept[0].x >= pill.Max().x;
      EXPECT_TRUE(isBeside || kept[0].Max().y <= pill.y - clearance)
          << "at " << screen.x << " x " << screen.y << ", the rate's top " << kept[0].Max().y << " under a pill at "
          << pill.y;
    }
  }
}

// Both conditions are tried alone. First 3 food are left but wave[2] is not butchered; then all
// are butchered but 3 + 3 = 6 is over the border of 5. Only 3 + 2 = 5 makes the wave due, and the
// start follows about 1 s later.
TEST_F(Wave, TheNextIsDueWhenAllAreButcheredAndFiveFoodAtMostIsLeft) {
  BeginAt(2);
  const EnemyList wave = Waves().WaveEnemies();
  Advance(*wave[0], Mode::Disable);
  Advance(*wave[1], Mode::FoodBox);
  Kill(*wave[2]);
  TakeFood(*wave[1], 3);
  Wait(2);
  EXPECT_FALSE(IsStarting());

  Butcher(*wave[2]);
  TakeFood(*wave[2], 3);
  Wait(2);
  EXPECT_FALSE(IsStarting());

  TakeFood(*wave[2], 2);
  Wait(0.8F);
  EXPECT_FALSE(IsStarting());
  Wait(0.3F);
  EXPECT_TRUE(IsStarting());
}

// An emptied insect with no food left would make a later wave due. Before the first wave it must
// not, and 2 s is longer than the check needs.
TEST_F(Wave, NoneStartsByItselfBeforeTheFirst) {
  Begin();
  Advance(Registry().EmitTutorialEnemy(-8), Mode::Disable);
  Wait(2);
  EXPECT_FALSE(IsStarting());
}

// Each round leaves 2 food on the first enemy of the old wave, within the border of 5, so the next
// wave comes while that enemy is still there. The round after empties it, which keeps the scene at
// one leftover plus the current wave.
TEST_F(Wave, TheyFollowOneAnotherThroughABossAndPastTheTableWithoutPilingUp) {
  BeginAt(1);
  Handle<Enemy> leftover;
  for (int number = 2; number <= 7; ++number) {
    SCOPED_TRACE(number);
    ButcherWave();
    if (leftover) TakeFood(*leftover, 0);
    leftover = &First();
    for (Enemy* enemy : Waves().WaveEnemies()) TakeFood(*enemy, enemy == leftover ? 2 : 0);
    ASSERT_TRUE(WaitUntil([] { return IsShown(kAlert); }, 10));
    // Row 3 is the boss row, and it repeats for waves 4 to 7.
    EXPECT_EQ(IsShown(kBossAlert), number >= 3);
    FinishStart();

    EXPECT_EQ(LevelViewer::Level(), number);
    EXPECT_EQ(leftover->FoodBoxCount(), 2);
    const auto about = static_cast<int>(Waves().WaveEnemies().size()) + 1;
    EXPECT_EQ(WaveEnemiesInScene(), about);
    // The save may hold up to four keys for each enemy in the scene. Keys of enemies that are gone
    // would break this bound within a few waves.
    EXPECT_LE(WaveKeyCount(), 4 * about);
  }
  EXPECT_EQ(prefs.GetInt("CurrentWaveLevel"), 3);
  // The saved level stops at the last row, 3, while the viewer shows 7. The suffix counts the
  // waves past the table, 7 - 3 = 4, and keeps this name apart from that of the leftover, which
  // comes from the same row.
  EXPECT_EQ(First().Object().Name(), "1_Wave_2_Enemy_0_over4");

  Restart();
  // The leftover with its 2 food is not brought back, only the current wave.
  EXPECT_EQ(WaveEnemiesInScene(), 1);
  EXPECT_LE(WaveKeyCount(), 4);
}

TEST_F(Wave, ARestartPutsEachEnemyBackAsItWasAndTheWaveGoesOn) {
  content.Override("sheets/waves.tsv", "1\t1\t4\n");
  BeginAt(1);
  const std::vector<Mode> modes{Mode::Disable, Mode::FoodBox, Mode::Butcher, Mode::Battle};
  // All four are put into Battle first, because Advance expects a living enemy.
  for (int k = 0; k < 4; ++k) Waves().WaveEnemies()[k]->Spawn(6 * k, Mode::Battle);
  for (int k = 0; k < 4; ++k) Advance(*Waves().WaveEnemies()[k], modes[k]);
  TakeFood(*Waves().WaveEnemies()[1], 7);
  Waves().WaveEnemies()[3]->TakeDamage(5);
  const int health = Waves().WaveEnemies()[3]->HP().HPValue();

  // The second round shows that a restored state is itself saved and loaded without change.
  for (int restart = 0; restart < 2; ++restart) {
    Restart();
    Wait(2);
    ASSERT_EQ(WaveEnemiesInScene(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Waves().WaveEnemies()[k]->BeginMode(), modes[k]) << k;
    // Only the opened food box counts: the emptied, the unbutchered and the living enemy add
    // nothing to the 7.
    EXPECT_EQ(Registry().GetActiveFoodCount(), 7);
    EXPECT_EQ(Waves().WaveEnemies()[3]->HP().HPValue(), health);
    EXPECT_TRUE(IsShown(kHeader) && !IsShown(kWanted));
  }

  const EnemyList wave = Waves().WaveEnemies();
  Butcher(*wave[2]);
  Advance(*wave[3], Mode::FoodBox);
  // Both newly butchered enemies are of one kind and yield the same, on top of the 7 that were
  // left.
  EXPECT_EQ(Registry().GetActiveFoodCount(), 7 + 2 * wave[3]->FoodBoxCount());
  for (Enemy* enemy : wave) TakeFood(*enemy, 0);
  EXPECT_TRUE(WaitUntil([] { return LevelViewer::Level() == 2; }, 10));
}

TEST_F(Wave, ARestartAtAnyStageOfAStartBringsThatWaveExactlyOnce) {
  // The check comes after 1 s, the alert after 5, the enemies after 8, and the cut-away ends after 11.
  for (const float seconds : {0.5F, 3.0F, 6.5F, 8.4F, 10.0F}) {
    SCOPED_TRACE(seconds);
    // The rounds share one set of prefs, so the progress of the round before must go first.
    ClearSave();
    BeginAt(1);
    Advance(First(), Mode::Disable);
    Wait(seconds);

    Restart();
    Wait(1);
    EXPECT_FALSE(IsShown(kAlert));
    // The level moves on when the enemies arrive. A restart after 0.5, 3 or 6.5 s therefore finds
    // level 1 and must start the wave again; after 8.4 or 10 s the wave is already there.
    EXPECT_EQ(LevelViewer::Level(), seconds > 8 ? 2 : 1);
    // Emptying another insect gives the check a new occasion. Wave 2 must come if it is still owed
    // and must not come again if it has arrived: 3 enemies either way, not 6.
    Advance(Registry().EmitTutorialEnemy(8), Mode::Disable);
    Wait(15);
    EXPECT_EQ(LevelViewer::Level(), 2);
    EXPECT_EQ(WaveEnemiesInScene(), 3);
    EXPECT_FALSE(IsStarting());
  }
}

TEST_F(Wave, AStartEndsEvenWhenItsCameraIsBusy) {
  Begin();
  bool started = false;
  Waves().WaveLevelUp([&] { started = true; }, true);
  Wait(3.5F);
  // A second cut-away, without callbacks, is requested in the middle of the start. One second
  // later the start must be over all the same, with its callback run and the alert gone.
  Waves().Focus(false, nullptr, nullptr, nullptr);
  Wait(1);
  EXPECT_TRUE(started && IsShown(kWanted));
  EXPECT_FALSE(IsStarting() || IsShown(kAlert));
}

// The list holds a name without a number, an empty line, kinds out of range, a number too large
// for an int, and one sound name twice. Just one enemy of kind 2 may come of it.
TEST_F(Wave, OnlySoundNamesOfTheSavedListComeBack) {
  prefs.SetString("WaveEnemySaves",
                  "x\n\n99_Wave_0_Enemy_0\n-1_a\n99999999999_a\n2_Wave_0_Enemy_0\n2_Wave_0_Enemy_0\n");
  Begin();
  ASSERT_EQ(WaveEnemiesInScene(), 1);
  EXPECT_EQ(First().PrefabIndex(), 2);
  EXPECT_EQ(log.Count("no known kind"), 2);

  Waves().SaveDelete();
  Restart();
  EXPECT_EQ(WaveEnemiesInScene() + WaveKeyCount(), 0);
}

// Levels below the table lead to row 1 and those above it to row 3; INT_MAX must not overflow when
// the start moves on by one. Rows 1 and 3 bring a single enemy each, so one kill completes the
// wave.
TEST_F(Wave, AnySavedLevelLeadsToARowOfTheTable) {
  for (const auto& [saved, expected] : {std::pair{INT_MIN, 1}, {-1, 1}, {77, 3}, {INT_MAX, 3}}) {
    ClearSave();
    prefs.SetInt("CurrentWaveLevel", saved);
    prefs.SetInt("OverFlowLevel", saved);
    Begin();
    Waves().WaveLevelUp(nullptr, false);
    FinishStart();
    EXPECT_EQ(prefs.GetInt("CurrentWaveLevel"), expected);
    Kill(First());
    EXPECT_TRUE(IsShown(kComplete));
  }
}

TEST_F(Wave, FightersAndFeedersGoThroughTheWavesByThemselvesThoughTheGameKeepsRestarting) {
  for (const char* slot :
       {"Fighters/Slots/Slot1", "Fighters/Slots/Slot2", "Fighters/Slots/Slot3", "Feeders/Slots/Slot1"}) {
    SaveAnt(slot);
  }
  Begin(R"(
- {name: Feeders, template: colony/feeder_room, position: [-2, 0, -4.5]}
- {name: Fighters, template: colony/fighter_room, position: [2, 0, -5], set: {slots: [[0, 0, 0], [1, 0, 0], [2, 0, 0]], attack: 15}}
- {template: colony/queen, position: [0, 0, -8.5]}
)");
  Waves().WaveLevelUp(nullptr, false);
  // Each session is 211 s of unattended play followed by a restart. Level 5 lies past the three
  // rows, so the ants have to beat the boss row more than once; 40 sessions are the limit if they
  // get stuck.
  for (int session = 0; session < 40 && LevelViewer::Level() < 5; ++session) {
    Registry().SetEmitActive(true);
    Wait(211);
    ASSERT_LE(WaveKeyCount(), 4 * WaveEnemiesInScene());
    Restart();
  }
  EXPECT_GE(LevelViewer::Level(), 5);
  EXPECT_GT(Colony().GetFoodBox()->GetAllOverFlowItemCount(), 0);
}

using WaveSheets = test::GameTest;

TEST_F(WaveSheets, EveryShippedInsectTakesItsRowAndHasRoomForTheMostFood) {
  Load("[]");
  const LevelDesigner& design = LevelDesigner::Instance();
  for (int kind = 0; kind < design.EnemyPrefabCount(); ++kind) {
    const Enemy& enemy = design.CreateWaveEnemy(kind, std::to_string(kind));
    EXPECT_GT(enemy.HP().HPValue(), 1);
    // The box must hold the largest yield that the enemy sheet may name.
    EXPECT_GE(enemy.FoodBox().MyBox().Capacity(), LevelDesigner::kMostFood);
  }
}

// The shipped table's last row is its last wave, and every wave past the table brings that row again.
TEST_F(WaveSheets, TheLastShippedRowIsTheLastWaveAndRepeatsBeyondIt) {
  Load("[]");
  const LevelDesigner& design = LevelDesigner::Instance();
  const Sheet table(content.Text("sheets/waves.tsv"), "waves.tsv");
  const std::vector<Sheet::Row>& rows = table.Rows();
  ASSERT_EQ(design.MaxWave(), std::ssize(rows));
  const Sheet::Row& lastRow = rows.back();
  std::vector<int> lastCounts(design.EnemyPrefabCount());
  bool isBossRow = false;
  // Columns 0 and 1 are the wave number and its duration, so the count of a kind stands at kind +
  // 2. A short row leaves the remaining kinds at 0.
  for (int kind = 0; kind + 2 < lastRow.Size(); ++kind) {
    lastCounts[kind] = lastRow.Read<int>(kind + 2);
    isBossRow = isBossRow || (LevelDesigner::IsBossIndex(kind) && lastCounts[kind] > 0);
  }

  for (const auto& [level, isOverFlow] :
       {std::pair{design.MaxWave(), false}, {design.MaxWave() + 1, true}, {design.MaxWave() + 40, true}}) {
    SCOPED_TRACE(level);
    // Begins as the opposite of what is expected, so ClampWaveLevel has to write the flag in both
    // cases.
    bool isBeyond = !isOverFlow;
    EXPECT_EQ(design.ClampWaveLevel(level, isBeyond), design.MaxWave());
    EXPECT_EQ(isBeyond, isOverFlow);
    EXPECT_EQ(design.CheckIsBossLevel(level), isBossRow);
    EXPECT_EQ(design.GetLevelDuration(level - 1), lastRow.Read<float>(1));
    std::vector<int> counts(design.EnemyPrefabCount());
    for (const Handle<Enemy>& enemy : design.CreateNewWaveEnemies(level, false)) ++counts.at(enemy->PrefabIndex());
    EXPECT_EQ(counts, lastCounts);
  }
}

TEST_F(WaveSheets, ABadSheetGivesItsRowAndTheReason) {
  const std::array<std::string, 3> cases[] = {
      {"waves", "1\t1\t1\n3\t1\t1", "waves.tsv:2: wave 2 belongs here"},
      {"waves", "1\t1\t0\t0", "waves.tsv:1: a wave brings 1 to 5 enemies"},
      {"waves", "1\t1\t3\t-1", "waves.tsv:1: a count is negative"},
      {"waves", "1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1", "waves.tsv:1: there are more counts than"},
      {"waves", "# nothing", "the wave sheet has no rows"},
      {"enemies", "# header\nladybird\t9\t1\t1\t1\t0\t0.4", "enemies.tsv:2: an enemy yields 1 to"},
      {"enemies", "ladybird\t9\t1\t1\t1\t5\t0.4", "the enemy sheet has no row for template 1"},
  };
  for (const auto& [sheet, rows, expected] : cases) {
    content.Override("sheets/" + sheet + ".tsv", rows);
    Load("[]");
    // Stays as it is when nothing is thrown, and then fails the search below with a telling
    // message. The sheets are parsed in Instance, not in Load, so only that call is guarded.
    std::string message = "it loaded";
    try {
      LevelDesigner::Instance();
    } catch (const engine::ContentError& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(expected), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace game
