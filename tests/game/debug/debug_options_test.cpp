/*
 * Plays the whole game from boot, works the debug options and then looks at the colony, the wave,
 * the clock and the saved values. Many tests bring the game into some awkward state, select a
 * stage and time the wave that should follow. A selection replaces the scene within a single step,
 * so scene objects such as the queen have to be looked up anew after it, while the sound manager
 * and the advert countdown live on. Timing checks count from that step and must come right behind
 * it.
 */
#include "game/debug/debug_options.h"

#include <algorithm>
#include <climits>

#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "game/ads/interstitial_timer.h"
#include "game/colony/ants/queen.h"
#include "game/colony/hit_point.h"
#include "game/design/level_designer.h"
#include "game/enemies/wave_manager.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/focus_camera.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/unlocks/unlock_area.h"
#include "game/upgrades/level_menu.h"
#include "game/upgrades/level_menu_entry_service.h"
#include "services/local/local_screen.h"
#include "support/colony_test.h"

namespace game {
namespace {

using engine::Option;

/// Plays the shipped game from its boot scene.
class DebugTools : public test::ColonyTest {
 protected:
  // With steps this short, the one step in Select takes next to nothing from the times that
  // ExpectWaveOnTime counts.
  DebugTools() { frameSeconds = 1.0F / 30; }

  // A failed ASSERT in here leaves only this helper, and the test body still runs on.
  void Boot() {
    Start("Boot");
    ASSERT_TRUE(WaitUntil([] { return Scenes().Name() == "Game"; }, 10));
    Wait(1);
  }

  // The selection takes hold in the step that follows it: tests look for the new scene's state as
  // soon as this returns.
  void Select(int stage) {
    Shared<DebugOptions>().SetSelectStage(stage);
    Step();
  }

  /// A game without the tutorial's locks.
  void BootPastTheTutorial() {
    Boot();
    Select(0);
    DebugOptions::SetIsDontAds(true);
    Wait(1);
  }

  /// After a selection: 3 seconds to the call, 1 to the alert and 3 to the wave.
  void ExpectWaveOnTime(int wave) {
    // The wave is due 7 seconds after the selection. Looking at 6.5 and at 7.5 seconds catches one
    // that is more than half a second off either way.
    Wait(6.5F);
    EXPECT_TRUE(WaveManager::Main()->WaveEnemies().empty());
    Wait(1);
    EXPECT_FALSE(WaveManager::Main()->WaveEnemies().empty());
    EXPECT_EQ(DebugOptions::BeginTutorialLevel(), wave);
    // Progress from before the selection must not carry over, such as the 4 that one test stores
    // here first.
    EXPECT_EQ(DataManager::Main()->overFlowLevel->Value(), 0);
    EXPECT_EQ(DataManager::Main()->tutorialLevel->Value(), 100);
  }

  // Checks input and camera together: the ant is sent one unit off, and 3 seconds later it must
  // still be drawn within 100 pixels of the middle of the 540 by 960 screen.
  void ExpectThePlayerCanSteer() {
    ASSERT_TRUE(WaitUntil([] { return InputManager::Main()->IsActive(); }, 5));
    SteerTo(PlayerAnt().Position() + Vec3(0, 0, -1));
    Wait(3);
    const Vec2 onScreen = engine::Camera::Main()->WorldToScreen(PlayerAnt().Position());
    EXPECT_LT(glm::distance(onScreen, Vec2(270, 480)), 100);
  }

  // No egg may be out beforehand, or the last check could be met by an old one. The egg then stays
  // with the queen until a test uses it or has it carried off.
  void LayEgg() {
    ASSERT_FALSE(Queen::Main()->HaveEgg());
    Queen::Main()->DebugLevelUp();
    Wait(1);
    ASSERT_TRUE(Queen::Main()->HaveEgg());
  }

  // Finds the pad on each call, since a stage selection in between puts a new one in its place.
  void OpenTheMenu() {
    LevelMenuEntryService& pad = *Scenes().FindFirst<LevelMenuEntryService>();
    StartTask(&pad, pad.ShowMenuAsync());
    Step(3);
    ASSERT_TRUE(Scenes().FindFirst<LevelMenu>()->IsActive());
  }

  // Areas marked as coming soon are left out, because the tests wait for this count to reach 0 and
  // unlocking is not expected to open those.
  static int SealedAreas() {
    const auto areas = Scenes().FindAll<UnlockArea>();
    return static_cast<int>(std::count_if(areas.begin(), areas.end(), [](const auto& area) {
      return !area->IsComingSoon() && !area->IsCompletedMode();
    }));
  }

  // A slot without an ant is one whose level is 0.
  static int EmptySlots() {
    const auto& slots = Colony().AllAntPacks();
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot->Level().Value() == 0; }));
  }

  static int StoredFood() { return Colony().FoodBox()->GetOverFlowItemCount(ItemType::Food); }
};

TEST_F(DebugTools, StageSelectionWorksTimeAfterTime) {
  Boot();
  const int lastWave = LevelDesigner::Instance().MaxWave();
  const Handle<SoundManager> sound = SoundManager::Main();
  const Handle<Ads::InterstitialTimer> countdown = Ads::InterstitialTimer::Main();

  // The wave is one less than the stage, held between 1 and the last wave: 10 gives 9, while 0
  // would give -1 and is raised to 1. INT_MIN also has to end at 1, although taking 1 from it
  // would overflow. The stages go up and down so that each selection starts from another wave.
  const std::vector<std::pair<int, int>> waveByStage{{10, 9}, {0, 1}, {INT_MAX, lastWave}, {INT_MIN, 1}, {3, 2}};
  for (const auto& [stage, wave] : waveByStage) {
    SCOPED_TRACE(stage);
    // A handle, not a reference, so that it can be asked after the selection whether its queen is
    // gone.
    const Handle<Queen> oldQueen = Queen::Main();
    DebugOptions::SetIsAutoPlayEgg(true);
    DataManager::Main()->overFlowLevel->SetValue(4);
    Select(stage);
    EXPECT_FALSE(oldQueen);
    EXPECT_FALSE(DebugOptions::IsAutoPlayEgg());
    ExpectWaveOnTime(wave);
    EXPECT_EQ(DebugOptions::SelectStage(), wave + 1);

    // The egg goes through the pool, whose watchers of the old scene must be gone.
    const int emptySlots = EmptySlots();
    // An egg outlives a selection, so each round has to use up its own, or the check at the start
    // of LayEgg would fail in the next round.
    LayEgg();
    DebugOptions::AutoUseEgg();
    EXPECT_EQ(EmptySlots(), emptySlots - 1);
  }

  // Comparing the whole list with the one old handle catches a second copy as well as a
  // replacement.
  EXPECT_EQ(Scenes().FindAll<SoundManager>(), std::vector{sound});
  EXPECT_EQ(Scenes().FindAll<Ads::InterstitialTimer>(), std::vector{countdown});
  EXPECT_TRUE(countdown->IsActive());
  ExpectThePlayerCanSteer();
}

// A call left over from the first two selections would bring a wave about 5 seconds after the last
// one, which the check at 6.5 seconds would notice.
TEST_F(DebugTools, OnlyTheLastOfQuickSelectionsStartsAWave) {
  Boot();
  Select(20);
  Select(30);
  Wait(2);
  Select(5);
  ExpectWaveOnTime(4);
}

// The queen is levelled up twice but has only one egg out. The second rise has to wait: the level
// stays as it is through the selection, and goes up by 1 with a new egg once the first is used.
TEST_F(DebugTools, AnEggThatIsOutOutlastsAStageSelection) {
  BootPastTheTutorial();
  LayEgg();
  Queen::Main()->DebugLevelUp();
  const int level = Queen::Main()->Level().Value();
  Select(2);
  Wait(1);
  EXPECT_TRUE(Queen::Main()->HaveEgg());
  EXPECT_EQ(Queen::Main()->Level().Value(), level);

  DebugOptions::AutoUseEgg();
  Wait(1);
  EXPECT_TRUE(Queen::Main()->HaveEgg());
  EXPECT_EQ(Queen::Main()->Level().Value(), level + 1);
}

TEST_F(DebugTools, StageSelectionEndsTheUpgradeMenusPause) {
  Boot();
  // The second round shows that the menu of the new scene opens and pauses like the first one.
  for (int round = 0; round < 2; ++round) {
    OpenTheMenu();
    ASSERT_EQ(Time().Scale(), 0);
    Select(4);
    EXPECT_EQ(Time().Scale(), 1);
    // The countdown survives the selection, so its mode has to be set back; a new scene alone
    // would not do it.
    EXPECT_EQ(Ads::InterstitialTimer::Main()->ScaleMode(), Ads::InterstitialTimer::TimeScaleMode::Normal);
    ExpectWaveOnTime(3);
  }
  ExpectThePlayerCanSteer();
}

TEST_F(DebugTools, StageSelectionEndsACutAway) {
  BootPastTheTutorial();
  // A cut-away holds the camera and the input. Both must be free right after Select, with no
  // further waiting.
  ASSERT_TRUE(WaitUntil([] { return FocusCamera::ActiveCameraCount() > 0; }, 10));
  Wait(1);
  ASSERT_FALSE(InputManager::Main()->IsActive());
  Select(7);
  EXPECT_EQ(FocusCamera::ActiveCameraCount(), 0);
  EXPECT_TRUE(InputManager::Main()->IsActive());
  ExpectWaveOnTime(6);
  ExpectThePlayerCanSteer();
}

TEST_F(DebugTools, AnAdvertThatIsUpDuringAStageSelectionStillCloses) {
  using services::LocalScreen;
  Boot();
  Select(0);
  // The second round shows that adverts keep coming after one was open across a selection and then
  // closed.
  for (int advert = 0; advert < 2; ++advert) {
    ASSERT_TRUE(WaitUntil([] { return LocalScreen::Frontmost() != nullptr; }, 130));
    Select(2);
    ExpectWaveOnTime(1);
    // The advert has been up for the 7.5 seconds of the wave check, so the wave started underneath
    // it.
    ASSERT_NE(LocalScreen::Frontmost(), nullptr);
    Tap(LocalScreen::Frontmost()->ClosePixel());
    EXPECT_EQ(LocalScreen::Frontmost(), nullptr);
  }
}

TEST_F(DebugTools, AutoUnlockOpensTheWholeNestAndFillsEverySlot) {
  BootPastTheTutorial();
  ASSERT_GE(SealedAreas(), 36);
  ASSERT_GE(EmptySlots(), 36);
  DebugOptions::SetTimeScaleDebug(4);
  DebugOptions::SetIsAutoAllUnlockRoom(true);
  EXPECT_TRUE(WaitUntil([] { return SealedAreas() == 0; }, 120)) << SealedAreas() << " are left";
  DebugOptions::SetIsAutoAllUnlockAnt(true);
  EXPECT_TRUE(WaitUntil([] { return EmptySlots() == 0; }, 60)) << EmptySlots() << " are left";
  Wait(1);
  EXPECT_EQ(Colony().GetAllAntCount(), std::ssize(Colony().AllAntPacks()));

  // A whole colony at work goes through a reload too.
  DebugOptions::Add100Food();
  DebugOptions::FullPower();
  Wait(5);
  // The times in ExpectWaveOnTime hold for a time scale of 1.
  DebugOptions::SetTimeScaleDebug(1);
  Select(12);
  ExpectWaveOnTime(11);
  EXPECT_EQ(SealedAreas(), 0);
  EXPECT_EQ(EmptySlots(), 0);
}

TEST_F(DebugTools, AutoPlayCarriesTheQueensEggToASlot) {
  BootPastTheTutorial();
  const int sealed = SealedAreas();
  DebugOptions::SetIsAutoAllUnlockRoom(true);
  // More than one area may open before the condition is looked at again, hence "at most" and not
  // "equal".
  ASSERT_TRUE(WaitUntil([&] { return SealedAreas() <= sealed - 2; }, 30));
  DebugOptions::SetIsAutoAllUnlockRoom(false);

  const int emptySlots = EmptySlots();
  LayEgg();
  // Unlike AutoUseEgg, which fills a slot at once, this has the egg carried there, so the test has
  // to wait for it.
  DebugOptions::SetIsAutoPlayEgg(true);
  EXPECT_TRUE(WaitUntil([&] { return EmptySlots() < emptySlots; }, 30));
}

TEST_F(DebugTools, FoodGoesToTheStoreAndFromThereToThePlayerUntilItIsFull) {
  Boot();
  int changes = 0;
  // Counts notifications, not items: a hundred pieces of food must arrive as a single change.
  Colony().FoodBox()->OnChangeValue.Add(&Colony(), [&changes](ItemBox&) { ++changes; });
  DebugOptions::Add100Food();
  EXPECT_EQ(StoredFood(), 100);
  EXPECT_EQ(changes, 1);

  DebugOptions::SetAutoDequeueFood(true);
  Step();
  // Food is handed over piece by piece: one after the first step, a full box later. What the store
  // lost must then equal what the player holds.
  EXPECT_EQ(PlayerAnt().MyBox().Items().size(), 1U);
  Wait(2);
  EXPECT_TRUE(PlayerAnt().MyBox().IsMax());
  EXPECT_EQ(StoredFood(), 100 - PlayerAnt().MyBox().Capacity());
}

TEST_F(DebugTools, TheCheatsKeepToTheirBounds) {
  Boot();
  // The scale is held between 1 and 30, so 0.5 becomes 1, 45 becomes 30 and 2.5 stays.
  for (const auto& [written, scale] : {std::pair{0.5F, 1.0F}, {45.0F, 30.0F}, {2.5F, 2.5F}}) {
    DebugOptions::SetTimeScaleDebug(written);
    EXPECT_EQ(Time().Scale(), scale);
  }

  const int emptySlots = EmptySlots();
  DebugOptions::AutoUseEgg();
  EXPECT_EQ(EmptySlots(), emptySlots);

  Queen& queen = *Queen::Main();
  const std::vector<int>& line = queen.ExpLine();
  // Levelling up lifts the experience to the next mark on the line. With marks at 10 and 30, 0
  // would go to 10 and 11 to 30, and at the last mark nothing changes.
  for (const auto& [before, after] : {std::pair{0, line[0]}, {line[0] + 1, line[1]}, {line.back(), line.back()}}) {
    queen.Exp().SetValue(before);
    queen.DebugLevelUp();
    EXPECT_EQ(queen.Exp().Value(), after);
  }

  const Worker& ant = Colony().AllAntPacks().back()->AntWorker();
  const int hitPoints = ant.HPValue();
  DebugOptions::FullPower();
  EXPECT_EQ(PlayerAnt().GetAttackDamage(), 99999);
  EXPECT_EQ(ant.GetAttackDamage(), 99999);
  EXPECT_EQ(ant.MyBox().Capacity(), 100);
  EXPECT_EQ(ant.HPGauge().HP().DefaultValue(), 999999);
  // FullPower raises the most an ant can have, but does not heal it.
  EXPECT_EQ(ant.HPValue(), hitPoints);
}

/// Does what a finger on the panel might.
struct UseAtRandom {
  void operator()(const Option::Button& button) const { button.press(); }

  void operator()(const Option::Flag& flag) const {
    // An option without a write function is read-only and is passed over.
    if (flag.write) flag.write(!flag.read());
  }

  template <class T>
  void operator()(const Option::Value<T>& number) const {
    const auto [low, high] = number.range.value_or(typename Option::Value<T>::Range{0, 1000});
    if (number.write) number.write(static_cast<T>(dice.Range(low, high)));
  }

  // A reference, so that every use draws on from one sequence; a copy would leave the caller's
  // dice where they were.
  engine::Random& dice;
};

TEST_F(DebugTools, OptionsUsedAtRandomLeaveAGameThatGoesOn) {
  engine::Random dice(seed);
  Boot();
  const std::vector<Option> options = Shared<DebugOptions>().Options();
  const auto anywhere = [&] { return Vec2{dice.Range(0.0F, 540.0F), dice.Range(0.0F, 960.0F)}; };
  for (int use = 0; use < 120; ++use) {
    // std::visit picks the overload that fits the option's kind of control.
    std::visit(UseAtRandom{dice}, options.at(dice.Below(static_cast<int>(options.size()))).control);
    Press(anywhere());
    DragTo(anywhere());
    Step(dice.Below(20));
    Release();
  }
  // The random uses may have left any speed behind, and the wave check needs the normal one.
  DebugOptions::SetTimeScaleDebug(1);
  Select(3);
  ExpectWaveOnTime(2);
}

/// Writes a value other than the one that is read, and expects it not to hold.
struct ExpectNoEffect {
  void operator()(const Option::Button& button) const { button.press(); }

  template <class T>
  void operator()(const Option::Value<T>& value) const {
    const T before = value.read();
    // Flags come through here too: false plus 5 is cast back to true.
    if (value.write) value.write(static_cast<T>(before + 5));
    EXPECT_EQ(value.read(), before);
  }
};

TEST_F(DebugTools, NoOptionDoesAnythingBeforeTheGameScene) {
  Start("Boot");
  for (const std::string scene : {"Boot", "Init"}) {
    ASSERT_TRUE(WaitUntil([&] { return Scenes().Name() == scene; }, 5));
    // Taken before the options are used, to show that they add no object, no saved key and no
    // message.
    const std::size_t roots = Scenes().Roots().size();
    const std::size_t keys = prefs.Rows().size();
    const auto sent = Sent("");
    for (const Option& option : Shared<DebugOptions>().Options()) {
      SCOPED_TRACE(option.name);
      std::visit(ExpectNoEffect(), option.control);
    }
    EXPECT_EQ(DebugOptions::CameraRange(), 1);
    EXPECT_EQ(Scenes().Roots().size(), roots);
    EXPECT_EQ(prefs.Rows().size(), keys);
    EXPECT_EQ(Sent(""), sent);
  }

  // Long enough for a selection that was merely put off to show itself: it would leave 100 in
  // tutorialLevel.
  Wait(12);
  EXPECT_EQ(DataManager::Main()->tutorialLevel->Value(), 0);
  EXPECT_EQ(DebugOptions::BeginTutorialLevel(), 0);
}

}  // namespace
}  // namespace game
