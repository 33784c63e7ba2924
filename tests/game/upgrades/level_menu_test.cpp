/*
 * Drives the upgrade menu as a player would: the ant walks onto the pad, the menu opens and stops
 * the game, and taps on screen switch tabs and buy steps. Expected prices, steps and levels are
 * read from the shipped upgrade lines instead of being written out here. Checks look at labels,
 * animator states, screen rectangles and saved preferences. The game clock stands still while the
 * menu is open, so whatever moves there must run on unscaled time. The last tests use the same
 * fixture for the gem counter and the speed-up icon.
 */
#include "game/upgrades/level_menu.h"

#include <climits>
#include <cmath>

#include "engine/core/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/interstitial_timer.h"
#include "game/design/level_designer.h"
#include "game/foundation/data_manager.h"
#include "game/upgrades/buff_icon_manager.h"
#include "game/upgrades/have_gem_counter.h"
#include "game/upgrades/level_menu_entry_service.h"
#include "game/upgrades/upgrade_panel.h"
#include "support/colony_test.h"
#include "support/player_body.h"

namespace game {
namespace {

const std::string kMenu = "UpgradeMenu/SafeArea/Menu";
const std::string kPage = "UpgradeMenu/SafeArea/View/Page";
const std::string kPanel = kPage + "/Panel/";
const std::string kGems = "Hud/SafeArea/Gems";

class UpgradeMenu : public test::ColonyTest {
 protected:
  // Init hands the menu its gem counter and must follow each load, since both are looked up in the
  // loaded scene. Saved levels have to be in the preferences before this call. The extra text is
  // appended as further top-level entries of the nest.
  void LoadMenu(const std::string& more = "") {
    LoadNest(R"(
- {template: game/hud}
- {template: upgrades/menu}
- {template: ads/countdown}
- {template: upgrades/pad, active: true, position: [0, 0, -6]}
)" + more);
    Menu().Init(&Get<HaveGemCounter>(kGems));
  }

  /// Walks the player ant down from above the pad.
  void StepOnPad() {
    Press({270, 480});
    DragTo({270, 380});
    // The drag is held until the menu opens, then let go so that it does not carry over into the
    // taps that follow. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(WaitUntil([] { return Menu().IsActive(); }, 5));
    Release();
  }

  // Taps the middle of the button's place on screen instead of calling its handler, then gives the
  // menu two frames to respond.
  void TapOn(const engine::Button* button) {
    Tap(RectOf(button->Object()).Center());
    Step(2);
  }

  static LevelMenu& Menu() { return Get<LevelMenu>(kMenu); }
  static UpgradeInfo& Line(WorkerType kind) { return LevelDesigner::Instance().GetUpgradeInfo(kind); }
  static LevelValue& Gems() { return *DataManager::Main()->gemCount; }
  static std::string Text(const std::string& path) { return Get<engine::Label>(path).Text(); }
  static engine::Rect RectOf(const SceneObject& object) { return object.Get<engine::UiRect>()->ScreenRect(); }
  static const std::vector<SceneObject*>& Rows() { return Find(kPanel + "Well/List/Steps").Children(); }

  // Checks the whole list for a line with this many steps bought. With level 7, rows 0 to 6 are
  // enabled, row 7 is the next to buy and the rest are disabled.
  static void ExpectBought(int level) {
    ASSERT_EQ(Rows().size(), Menu().CurrentInfo()->levelUpQueue.size());
    for (int i = 0; i < std::ssize(Rows()); ++i) {
      const char* state = i < level ? "UGPanel_Enable" : i == level ? "UGPanel_Begin" : "UGPanel_Disable";
      EXPECT_EQ(Rows()[i]->Get<engine::Animator>()->CurrentState().name, state) << "row " << i;
    }
    const engine::Rect view = RectOf(Find(kPanel + "Well/List"));
    // With two opposite corners inside the view, the entire row is visible, so the list must have
    // scrolled to it.
    EXPECT_TRUE(view.Contains(RectOf(*Rows()[level]).Min()) && view.Contains(RectOf(*Rows()[level]).Max()));
  }

  // Joins the names without a separator, so a result of "Buy" also proves that the other two are
  // hidden; two at once would read "BuyTooDear".
  static std::string ShownBuyButtons() {
    std::string shown;
    for (const char* name : {"Buy", "TooDear", "Complete"}) shown += IsShown(kPanel + name) ? name : "";
    return shown;
  }
};

TEST_F(UpgradeMenu, ThePadPausesAPurchaseGlidesAndBackResumesWithTheAntChanged) {
  using Mode = Ads::InterstitialTimer::TimeScaleMode;
  prefs.SetInt("Player_UpgradeSaveData", 7);
  LoadMenu();
  const UpgradeInfo& line = Line(WorkerType::Player);
  // The checks on carrying below hold only if step 7 raises the item stock, so a change in the
  // shipped line stops the test here.
  ASSERT_EQ(line.levelUpQueue[7], UpgradeType::ItemStock);
  const int stock = line.GetBuffStates().itemStock;
  // Exactly the price of one step: the purchase leaves 0 gems and the next step must be too dear.
  Gems().SetValue(line.expQueue[7]);
  // A scale other than 1 before the menu opens shows that going back sets normal speed and does
  // not restore the old value.
  Time().SetScale(0.5F);

  StepOnPad();
  EXPECT_EQ(Time().Scale(), 0);
  EXPECT_EQ(Ads::InterstitialTimer::Main()->ScaleMode(), Mode::Unscaled);
  ExpectBought(7);
  EXPECT_EQ(ShownBuyButtons(), "Buy");
  EXPECT_EQ(Text(kPanel + "Buy/Price"), std::to_string(line.expQueue[7]));
  const float middle = RectOf(*Rows()[7]).y;

  TapOn(Menu().BtnUpgrade());
  // Gems and level are both saved at the purchase itself, without waiting for the menu to close.
  EXPECT_EQ(prefs.GetInt("GemCount", -1), 0);
  EXPECT_EQ(prefs.GetInt("Player_UpgradeSaveData", -1), 8);
  EXPECT_EQ(Text(kGems + "/Text"), "0");
  EXPECT_EQ(Text(kPanel + "Readouts/Carrying/Text"), fmt::format("+{}", stock + 1));
  EXPECT_EQ(ShownBuyButtons(), "TooDear");
  EXPECT_EQ(Text(kPanel + "TooDear/Price"), std::to_string(line.expQueue[8]));
  // The list does not jump. Right after the purchase row 8 still lies more than 50 below the place
  // row 7 had, and 0.6 seconds later it has glided there, although the time scale is 0.
  EXPECT_LT(RectOf(*Rows()[8]).y, middle - 50);
  Wait(0.6F);
  EXPECT_NEAR(RectOf(*Rows()[8]).y, middle, 0.1);
  TapOn(Menu().BtnUpgradeFail());
  ExpectBought(8);
  // The readout already shows the new value, but the ant keeps its old one until the menu is left.
  EXPECT_EQ(PlayerAnt().MyBuffState().itemStock, stock);

  TapOn(Menu().BtnBack());
  Wait(1);
  EXPECT_FALSE(Menu().IsActive());
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_EQ(Ads::InterstitialTimer::Main()->ScaleMode(), Mode::Normal);
  EXPECT_EQ(PlayerAnt().MyBuffState().itemStock, stock + 1);
}

TEST_F(UpgradeMenu, EachTabShowsItsOwnLineOnPanelsThatOthersUsed) {
  prefs.SetInt("Battle_UpgradeSaveData", 9);
  // A saved level far beyond the end of the line must be taken as a finished line, shown as
  // complete.
  prefs.SetInt("Sheff_UpgradeSaveData", INT_MAX);
  LoadMenu();
  Gems().SetValue(INT_MAX);
  StepOnPad();
  // Buying first leaves the panels in changed states, so the tabs below have something to clear
  // when they reuse them.
  TapOn(Menu().BtnUpgrade());

  // Player comes last because its tab is open at the start, and each tab has to be closed before
  // it is tapped.
  for (const auto& [tab, kind] : {std::pair{Menu().TabSheff(), WorkerType::Sheff},
                                  {Menu().TabWorker(), WorkerType::Work},
                                  {Menu().TabBattle(), WorkerType::Battle},
                                  {Menu().TabPlayer(), WorkerType::Player}}) {
    SCOPED_TRACE(Line(kind).antName);
    EXPECT_EQ(tab->Object().Get<engine::Animator>()->CurrentState().name, "Closed");
    TapOn(tab);
    Wait(1);
    EXPECT_EQ(Menu().LastTabType(), kind);
    EXPECT_EQ(tab->Object().Get<engine::Animator>()->CurrentState().name, "Open");
    ExpectBought(Line(kind).BeginUpgradeLevel());
    EXPECT_EQ(ShownBuyButtons(), kind == WorkerType::Sheff ? "Complete" : "Buy");
    EXPECT_EQ(IsShown(kPanel + "Readouts/Digging"), kind == WorkerType::Work || kind == WorkerType::Player);
  }
  EXPECT_THROW(Rows()[0]->Get<UpgradePanel>()->SetState(UpgradePanel::State{3}, true), std::out_of_range);
}

// Each shipped line one step short of its end: the last step is sold at its own price, and after it the line is
// complete, with nothing more to buy however many gems are left.
TEST_F(UpgradeMenu, TheLastStepOfEveryLineIsSoldAtItsPriceAndThenTheLineIsComplete) {
  const std::pair<WorkerType, Handle<engine::Button> (LevelMenu::*)() const> tabs[] = {
      {WorkerType::Player, &LevelMenu::TabPlayer},
      {WorkerType::Work, &LevelMenu::TabWorker},
      {WorkerType::Battle, &LevelMenu::TabBattle},
      {WorkerType::Sheff, &LevelMenu::TabSheff}};
  LoadMenu();
  // Set before the menu opens, so that each line is first displayed with one step left.
  for (const auto& [kind, tab] : tabs) Line(kind).SetBeginUpgradeLevel(Line(kind).MaxLevel() - 1);
  StepOnPad();
  for (const auto& [kind, tab] : tabs) {
    const UpgradeInfo& line = Line(kind);
    SCOPED_TRACE(line.antName);
    const int last = line.MaxLevel() - 1;
    // One gem more than the price: exactly 1 must remain, which proves the amount taken.
    Gems().SetValue(line.expQueue[last] + 1);
    // The menu opens on the player's tab, so that one needs no tap. Its gems were changed with the
    // page already showing, hence the explicit update of the buttons below.
    if (kind != WorkerType::Player) TapOn((Menu().*tab)());
    Wait(1);
    Menu().UpdateButtonStates();
    ExpectBought(last);
    ASSERT_EQ(ShownBuyButtons(), "Buy");
    EXPECT_EQ(Text(kPanel + "Buy/Price"), std::to_string(line.expQueue[last]));

    TapOn(Menu().BtnUpgrade());
    EXPECT_EQ(prefs.GetInt(line.antName + "_UpgradeSaveData", -1), line.MaxLevel());
    EXPECT_EQ(Gems().Value(), 1);
    EXPECT_EQ(ShownBuyButtons(), "Complete");
    Wait(1);
    ExpectBought(line.MaxLevel());
    Gems().SetValue(INT_MAX);
    Menu().UpdateButtonStates();
    EXPECT_EQ(ShownBuyButtons(), "Complete");
    // The tap lands where the buy button was. Neither level nor gems may change, even with the
    // largest possible count.
    TapOn(Menu().BtnUpgrade());
    EXPECT_EQ(line.BeginUpgradeLevel(), line.MaxLevel());
    EXPECT_EQ(Gems().Value(), INT_MAX);
  }
}

TEST_F(UpgradeMenu, TheGatesHoldBackTabsAndPurchases) {
  LoadMenu();
  Gems().SetValue(500);
  Menu().IsTabHandlingEnabledBattle = false;
  // The gate does not alter the look: with 500 gems Buy is still shown, but a tap has no effect
  // until the gate is opened again.
  Menu().IsButtonHandlingEnabledUpgrade = false;
  Menu().UpdateButtonStates();
  StepOnPad();
  TapOn(Menu().TabBattle());
  TapOn(Menu().BtnUpgrade());
  EXPECT_EQ(Menu().CurrentWorkerType(), WorkerType::Player);
  EXPECT_EQ(ShownBuyButtons(), "Buy");
  EXPECT_EQ(Gems().Value(), 500);

  Menu().IsButtonHandlingEnabledUpgrade = true;
  Menu().UpdateButtonStates();
  TapOn(Menu().BtnUpgrade());
  EXPECT_EQ(Line(WorkerType::Player).BeginUpgradeLevel(), 1);
}

TEST_F(UpgradeMenu, LosingThePadOrTheSceneResumesTheGame) {
  LoadMenu();
  Gems().SetValue(500);
  StepOnPad();
  TapOn(Menu().BtnUpgrade());
  // Removes the pad under the open menu. That must close the menu and start time again, or the
  // game would stay stopped with no way back.
  Find("UpgradePad").Destroy();
  Step(2);
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_FALSE(Menu().IsActive());
  EXPECT_EQ(PlayerAnt().MyBuffState().itemStock, 0);

  LoadMenu();
  StepOnPad();
  // The same for a scene change with the menu open. The new scene needs its own Init, and the step
  // bought before the pad was lost is still there, as ExpectBought(1) shows.
  Scenes().Load("Test");
  Step(2);
  EXPECT_EQ(Time().Scale(), 1);
  Menu().Init(&Get<HaveGemCounter>(kGems));
  StepOnPad();
  ExpectBought(1);
}

TEST_F(UpgradeMenu, ThePadGrowsAfterAWaitAndIgnoresOtherBodies) {
  LoadMenu("- {name: Other, position: [0, 0, -6], layer: Worker, Collider: {radius: 0.2}}");
  Find("UpgradePad").SetActive(false);
  Get<LevelMenuEntryService>("UpgradePad").ToActive();
  // At 1.2 seconds the pad is active but still has size 0; by 2.3 it has grown to full size. The
  // other body lies on it throughout and must not open the menu.
  Wait(1.2F);
  EXPECT_TRUE(IsShown("UpgradePad"));
  EXPECT_EQ(Find("UpgradePad").LocalScale(), Vec3(0));
  Wait(1.1F);
  EXPECT_EQ(Find("UpgradePad").LocalScale(), Vec3(1));
  EXPECT_FALSE(Menu().IsActive());
}

// The pad is drawn 1.2 wide: the menu opens once the player ant's body, head first or side on,
// lies on the pad's rim, and not while it stands clear of it, on any side.
TEST_F(UpgradeMenu, ThePadOpensTheMenuOnceThePlayersBodyLiesOnItsRim) {
  LoadMenu();
  const Vec3 pad{0, 0, -6};
  const auto standAt = [&](float turn, float bodies, bool isHeadFirst) {
    const Vec2 way = engine::Heading(turn);
    // Each trial starts from well off the pad, so that the ant arrives anew and no earlier contact
    // counts.
    PlayerAnt().WarpTo(pad + Vec3(0, 0, -3));
    Step(2);
    // The rim is 0.6 from the centre. With bodies at 1.2 the ant stands a fifth of its reach clear
    // of the rim, with 0.85 it overlaps by 15 percent.
    PlayerAnt().WarpTo(pad + (0.6F + bodies * (isHeadFirst ? test::kBodyReachAhead : test::kBodyReachAside)) *
                                 Vec3(way.x, 0, way.y));
    test::Face(PlayerAnt(), isHeadFirst ? -way : engine::Perpendicular(way));
    Step(3);
  };
  for (const float turn : {0.0F, 1.6F, 3.1F, 4.7F}) {
    for (const bool isHeadFirst : {true, false}) {
      standAt(turn, 1.2F, isHeadFirst);
      EXPECT_FALSE(Menu().IsActive()) << "clear of the pad at " << turn << (isHeadFirst ? " head first" : "");
    }
  }
  // The contact that opens the menu comes last, because the checks above need it closed.
  standAt(2.4F, 0.85F, true);
  EXPECT_TRUE(WaitUntil([] { return Menu().IsActive(); }, 1));
}

TEST_F(UpgradeMenu, EveryButtonIsLargeEnoughAndAboveTheBannerInAnyWindow) {
  LoadMenu();
  StepOnPad();
  for (const Vec2& size : {Vec2(360, 840), Vec2(540, 960), Vec2(768, 1024), Vec2(1600, 700)}) {
    Shared<engine::Screen>().Resize(size);
    Step();
    // The banner is 50 dp high.
    const float banner = Shared<services::Mediation>().AdaptiveBannerHeight(size.x);
    const engine::Rect free = engine::Rect::Between({0, banner}, size);
    for (const auto& button : Find(kPage).GetAllBelow<engine::Button>()) {
      const engine::Rect rect = RectOf(button->Object());
      EXPECT_TRUE(free.Contains(rect.Min()) && free.Contains(rect.Max())) << button->Object().Name() << size.x;
      // The banner gives the scale: dividing by its height and multiplying by 50 turns pixels into
      // dp. If it were 100 pixels high, a button of 96 would come to 48 dp and pass.
      EXPECT_GT(std::min(rect.width, rect.height) / banner * 50, 47.9F) << button->Object().Name() << size.x;
    }
  }
}

using Hud = UpgradeMenu;

// Time is stopped first, so the delay must run on unscaled time. The 5 is still held back after
// 0.2 seconds; the second change releases it and then waits its own half second, between 0.45 and
// 0.55.
TEST_F(Hud, TheGemCountShowsHalfASecondLateOrAtTheNextChange) {
  LoadMenu();
  Time().SetScale(0);
  Gems().SetValue(5);
  Wait(0.2F);
  EXPECT_EQ(Text(kGems + "/Text"), "0");
  Gems().SetValue(25600);
  Wait(0.45F);
  EXPECT_EQ(Text(kGems + "/Text"), "5");
  Wait(0.1F);
  EXPECT_EQ(Text(kGems + "/Text"), "25.6K");

  // Numbers below 1000, negative ones included, are written out; from there on they are given in
  // thousands with one decimal, so 1049 reads 1.0K.
  for (const auto& [count, text] : {std::pair{-5, "-5"}, {999, "999"}, {1000, "1.0K"}, {1049, "1.0K"}}) {
    EXPECT_EQ(HaveGemCounter::ValueToText(count), text);
  }
}

TEST_F(Hud, TheSpeedUpIconStartsHiddenAndShowsWholeMinutesAndSeconds) {
  LoadMenu();
  EXPECT_FALSE(IsShown("Hud/SafeArea/SpeedUp"));
  // Fractions are cut off, not rounded: 125.7 is two minutes and 5.7 seconds and reads 2:05. Time
  // below zero shows as 0:00.
  for (const auto& [seconds, text] : {std::pair{180.0F, "3:00"}, {125.7F, "2:05"}, {59.9F, "0:59"}, {-1.5F, "0:00"}}) {
    BuffIconManager::Main()->SetSpeedUpBuffTime(seconds);
    EXPECT_EQ(Text("Hud/SafeArea/SpeedUp/Text"), text);
  }
}

}  // namespace
}  // namespace game
