/*
 * Runs the upgrade menu as one coroutine: ShowMenuAsync pauses the game, loads the player's line
 * and handles button presses until Back. The steps share currentInfo: UpdateShowInfoAsync sets it
 * and builds its panels, UpdateButtonStates derives the price and buttons from it, Upgrade writes
 * the purchase to it, and closing clears it. Init must come first, because pricing and buying both
 * use the counter.
 */
#include "game/upgrades/level_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/interstitial_timer.h"
#include "game/design/level_designer.h"
#include "game/foundation/pool_manager.h"
#include "game/upgrades/buff_state.h"
#include "game/upgrades/have_gem_counter.h"
#include "game/upgrades/upgrade_panel.h"
#include "game/widgets/scroll_view_controller.h"

namespace game {
namespace {

using TimeScaleMode = Ads::InterstitialTimer::TimeScaleMode;

void SetCountdownMode(TimeScaleMode mode) {
  // Without a timer there is nothing to switch.
  if (const auto countdown = Ads::InterstitialTimer::Main()) countdown->SetScaleMode(mode);
}

// With beginLevel 2, steps 0 and 1 are Enable, step 2 is Begin and later ones are Disable. Once
// beginLevel is past the last step, no panel is Begin.
UpgradePanel::State StateOfStep(int step, int beginLevel) {
  if (step == beginLevel) return UpgradePanel::State::Begin;
  return step < beginLevel ? UpgradePanel::State::Enable : UpgradePanel::State::Disable;
}

}  // namespace

void LevelMenu::Describe(engine::Fields& fields) {
  fields.Required("btnBack", btnBack);
  fields.Required("btnUpgrade", btnUpgrade);
  fields.Required("btnUpgradeMax", btnUpgradeMax);
  fields.Required("btnUpgradeFail", btnUpgradeFail);
  fields.Required("tabPlayer", tabPlayer);
  fields.Required("tabWorker", tabWorker);
  fields.Required("tabBattle", tabBattle);
  fields.Required("tabSheff", tabSheff);
  fields.Required("upgradeInfoBoard", upgradeInfoBoard);
  fields.Required("scrollViewController", scrollViewController);
  fields.Required("tmpUpgradeGem", tmpUpgradeGem);
  fields.Required("tmpUpgradeFailGem", tmpUpgradeFailGem);
  fields.Required("buffHP", buffHP);
  fields.Required("buffAttack", buffAttack);
  fields.Required("buffItemStock", buffItemStock);
  fields.Required("buffWorkSpeed", buffWorkSpeed);
  fields.Required("buffMoveSpeed", buffMoveSpeed);
}

void LevelMenu::Init(HaveGemCounter* counter) { _gemCounter = counter; }

Task LevelMenu::ShowMenuAsync() {
  // When the scene is replaced the menu is gone by the time this runs, and the next scene must not stay paused.
  const engine::Finally close([menu = Handle(this)] {
    // Static, so it works even when the menu no longer exists; the cleanup needs the menu and
    // tests the handle first.
    ResumeGame();
    if (menu && !menu->IsEnding()) menu->CleanupAndUnloadScene();
  });
  // Follows the guard, so that leaving at any await below still resumes the game.
  PauseGame();
  // Fills the list before the object is switched on.
  co_await UpdateShowInfoAsync(WorkerType::Player);
  Object().SetActive(true);
  co_await HandleMenuInteractionsAsync();
}

void LevelMenu::PauseGame() {
  // A countdown on scaled time would stand still at time scale 0.
  SetCountdownMode(TimeScaleMode::Unscaled);
  Time().SetScale(0);
}

void LevelMenu::ResumeGame() {
  SetCountdownMode(TimeScaleMode::Normal);
  Time().SetScale(1);
}

void LevelMenu::CleanupAndUnloadScene() {
  ClearPanels();
  currentInfo = nullptr;
  Object().SetActive(false);
}

Task LevelMenu::HandleMenuInteractionsAsync() {
  while (true) {
    // Repeated before each wait, since a purchase or a tab change alters the price and the
    // buttons.
    UpdateButtonStates();
    const ButtonID pressed = co_await GetButtonPress();
    if (pressed == ButtonID::Back) co_return;
    co_await HandleButtonPressAsync(pressed);
  }
}

engine::TaskOf<LevelMenu::ButtonID> LevelMenu::GetButtonPress() {
  // The order must match ButtonID, because the clicked index is cast to it: btnBack is 0 and
  // btnUpgrade is 5. A new button needs the same place in both.
  const std::vector<Handle<engine::Button>> byId{btnBack, tabPlayer, tabWorker, tabBattle, tabSheff, btnUpgrade};
  co_return static_cast<ButtonID>(co_await engine::FirstClick(byId));
}

Task LevelMenu::HandleButtonPressAsync(ButtonID buttonId) {
  switch (buttonId) {
    case ButtonID::TabPlayer:
      // A click on a gated tab is used up without effect, and the loop waits for the next one.
      if (IsTabHandlingEnabledPlayer) co_await UpdateShowInfoAsync(WorkerType::Player);
      break;
    case ButtonID::TabWorker:
      if (IsTabHandlingEnabledWorker) co_await UpdateShowInfoAsync(WorkerType::Work);
      break;
    case ButtonID::TabBattle:
      if (IsTabHandlingEnabledBattle) co_await UpdateShowInfoAsync(WorkerType::Battle);
      break;
    case ButtonID::TabSheff:
      if (IsTabHandlingEnabledSheff) co_await UpdateShowInfoAsync(WorkerType::Sheff);
      break;
    case ButtonID::Upgrade:
      Upgrade();
      break;
    // The loop returns on Back before it gets here.
    case ButtonID::Back:
      break;
  }
}

void LevelMenu::Upgrade() {
  const int level = currentInfo->BeginUpgradeLevel() + 1;
  // Pays the price that the last UpdateBuyButtons stored. That method also decides whether the
  // button can be pressed, so no gem check is repeated here.
  _gemCounter->Subtract(currentNeedGem);
  // Subtract leaves the counter's text to a delayed refresh; completing it shows the new count at
  // once.
  _gemCounter->DoDelay.Complete();
  currentInfo->SetBeginUpgradeLevel(level);
  UpdatePanelStates(level, false);
}

Task LevelMenu::UpdateShowInfoAsync(WorkerType workerType) {
  currentWorkerType = workerType;
  lastTabType = workerType;
  ClearPanels();
  currentInfo = &LevelDesigner::Instance().GetUpgradeInfo(workerType);
  for (const UpgradeType step : currentInfo->levelUpQueue) CreateUpgradePanel(step);
  // Gives the new panels a frame on the board before the list scrolls to one of them.
  co_await NextFrame();
  UpdatePanelStates(currentInfo->BeginUpgradeLevel(), true);
}

void LevelMenu::CreateUpgradePanel(UpgradeType type) {
  const auto panel = PoolManager::InstantiateObject(LevelDesigner::Instance().GetUpgradePanelPrefab(type), true);
  panel->Object().SetParent(&upgradeInfoBoard->Object());
  // A pooled panel may still carry a scale from earlier use.
  panel->Object().SetLocalScale({1, 1, 1});
  panel->Object().SetActive(true);
  _upgradePanels.push_back(panel);
}

void LevelMenu::ClearPanels() {
  // The list is emptied before the panels go back, so it never holds a returned one. An empty list
  // is fine.
  for (const auto& panel : std::exchange(_upgradePanels, {})) PoolManager::RePool(*panel);
}

void LevelMenu::UpdatePanelStates(int beginLevel, bool isFastAnimation) {
  int step = 0;
  for (const auto& panel : _upgradePanels) panel->SetState(StateOfStep(step++, beginLevel), isFastAnimation);
  // The number of bought steps is also the index of the next step's panel.
  scrollViewController->ScrollToItem(beginLevel, isFastAnimation);
}

void LevelMenu::UpdateButtonStates() {
  if (currentInfo == nullptr) return;
  // The shown line's own tab cannot be pressed. The names must match exactly, and WorkerType::Work
  // goes by "Worker" here.
  tabPlayer->SetInteractable(currentInfo->antName != "Player");
  tabWorker->SetInteractable(currentInfo->antName != "Worker");
  tabBattle->SetInteractable(currentInfo->antName != "Battle");
  tabSheff->SetInteractable(currentInfo->antName != "Sheff");
  UpdateBuyButtons();
  UpdateReadouts();
}

void LevelMenu::UpdateBuyButtons() {
  const int level = currentInfo->BeginUpgradeLevel();
  currentNeedGem = currentInfo->GetNeedExp(level);
  const bool hasStep = level < currentInfo->MaxLevel();
  // A negative price counts as not affordable, however many gems there are.
  const bool isAffordable = currentNeedGem >= 0 && _gemCounter->GemCountValue() >= currentNeedGem;

  btnUpgrade->SetInteractable(hasStep && isAffordable && IsButtonHandlingEnabledUpgrade);
  // Exactly one of the three buttons is visible: buy, too expensive, or no step left. The
  // tutorial's gate makes the buy button unresponsive but does not swap it for another.
  btnUpgrade->Object().SetActive(hasStep && isAffordable);
  btnUpgradeFail->Object().SetActive(hasStep && !isAffordable);
  btnUpgradeMax->Object().SetActive(!hasStep);
  if (hasStep) (isAffordable ? tmpUpgradeGem : tmpUpgradeFailGem)->SetText(std::to_string(currentNeedGem));
}

void LevelMenu::UpdateReadouts() {
  const auto show = [](BuffState& readout, int count, bool isOffered) {
    readout.SetBuffValue(count);
    readout.SetActive(isOffered);
  };
  const UpgradeInfo::BuffStates bought = currentInfo->GetBuffStates();
  show(*buffHP, bought.hp, bought.isHaveHPBuff);
  show(*buffAttack, bought.attack, bought.isHaveAttackBuff);
  show(*buffItemStock, bought.itemStock, bought.isHaveItemStockBuff);
  show(*buffWorkSpeed, bought.workSpeed, bought.isHaveWorkBuff);
  show(*buffMoveSpeed, bought.moveSpeed, bought.isHaveSpeedBuff);
}

}  // namespace game
