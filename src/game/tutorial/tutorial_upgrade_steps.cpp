// The tutorial's last steps: one upgrade for each kind of ant, and the first wave.

#include "engine/ui/button.h"
#include "game/design/level_designer.h"
#include "game/enemies/wave_manager.h"
#include "game/foundation/data_manager.h"
#include "game/tutorial/arrow_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/upgrades/level_menu.h"
#include "game/upgrades/level_menu_entry_service.h"

namespace game {
namespace {

constexpr int kPadPriority = 1;
constexpr float kPadDistance = 1;
constexpr int kBackPriority = 1;
constexpr int kButtonPriority = 2;
constexpr float kSecondsBeforeFirstWave = 10;

const Vec3 kButtonOffset{50, 10, 0};
const Vec3 kBackOffset{-35, -60, 0};
const Vec3 kUpright{0, 0, 0};

/// One kind's tab, the flag that lets it be pressed, and how the hand is mirrored over it.
struct Tab {
  engine::Button& button;
  bool& isHandlingEnabled;
  Vec3 handScale;
};

Tab TabOf(LevelMenu& menu, WorkerType kind) {
  switch (kind) {
    case WorkerType::Work:
      return {*menu.TabWorker(), menu.IsTabHandlingEnabledWorker, {1, -1, 1}};
    case WorkerType::Battle:
      return {*menu.TabBattle(), menu.IsTabHandlingEnabledBattle, {-1, -1, 1}};
    case WorkerType::Sheff:
      return {*menu.TabSheff(), menu.IsTabHandlingEnabledSheff, {-1, -1, 1}};
    case WorkerType::Player:
      break;
  }
  return {*menu.TabPlayer(), menu.IsTabHandlingEnabledPlayer, {1, -1, 1}};
}

engine::UiRect& RectOf(const engine::Button& button) { return *Handle(button.Object().Get<engine::UiRect>()); }

bool HasAnyWaveStarted() { return DataManager::Main()->currentWaveLevel->Value() > 0; }

}  // namespace

void TutorialManager::SetTabsEnabled(bool flag) {
  for (const WorkerType kind : kWorkerTypes) TabOf(*levelMenu, kind).isHandlingEnabled = flag;
}

Task TutorialManager::UpgradeMenuStep() {
  arrowManager->AddTarget(*levelMenuEntry->TutorialPoint(), kPadPriority, kPadDistance);
  co_await Until([this] { return levelMenu->IsActive(); });

  engine::Button& back = *levelMenu->BtnBack();
  back.SetInteractable(false);
  co_await UpgradeTutorial(WorkerType::Player);
  co_await UpgradeTutorial(WorkerType::Battle);
  co_await UpgradeTutorial(WorkerType::Work);
  co_await UpgradeTutorial(WorkerType::Sheff);
  NextTutorial = TutorialPhase::Phase13StartWave;
  arrowManager->RemoveTarget(*levelMenuEntry->TutorialPoint());

  back.SetInteractable(true);
  arrowManager->AddTarget2D(RectOf(back), kBackPriority, kBackOffset, kUpright, {-1, 1, 1});
  co_await back.Clicked();
  arrowManager->RemoveTarget2D(RectOf(back));
  SetTabsEnabled(true);
  // A kind that was upgraded before a restart leaves this off.
  levelMenu->IsButtonHandlingEnabledUpgrade = true;
}

Task TutorialManager::UpgradeTutorial(WorkerType workerType) {
  levelMenu->IsButtonHandlingEnabledUpgrade = false;
  SetTabsEnabled(false);
  engine::LogInfo("Finger:{}", engine::EnumName(workerType));

  const UpgradeInfo& info = LevelDesigner::Instance().GetUpgradeInfo(workerType);
  const Tab tab = TabOf(*levelMenu, workerType);
  tab.isHandlingEnabled = true;
  if (info.BeginUpgradeLevel() > 0) co_return;
  // The menu cannot be left meanwhile, so a player without the gems must not be waited for.
  if (DataManager::Main()->gemCount->Value() < info.GetNeedExp(0)) co_return;

  levelMenu->UpdateButtonStates();
  arrowManager->AddTarget2D(RectOf(tab.button), kButtonPriority, kButtonOffset, kUpright, tab.handScale);
  co_await Until([&] { return levelMenu->LastTabType() == workerType; });
  arrowManager->RemoveTarget2D(RectOf(tab.button));

  levelMenu->IsButtonHandlingEnabledUpgrade = true;
  levelMenu->UpdateButtonStates();
  arrowManager->AddTarget2D(RectOf(*levelMenu->BtnUpgrade()), kButtonPriority, kButtonOffset, kUpright, {1, 1, 1});
  co_await Until([&] { return info.BeginUpgradeLevel() > 0; });
  arrowManager->RemoveTarget2D(RectOf(*levelMenu->BtnUpgrade()));
}

Task TutorialManager::FirstWaveStep() {
  const Action waitForWaveClear = [this] { NextTutorial = TutorialPhase::Phase14WaitForWaveClear; };
  // A restart can fall between the wave's start, which is saved, and the cut-away that moves the tutorial on.
  if (!HasAnyWaveStarted()) co_await Delay(kSecondsBeforeFirstWave, Clock::Game);
  if (HasAnyWaveStarted()) {
    waitForWaveClear();
  } else {
    WaveManager::Main()->WaveLevelUp(waitForWaveClear, false);
  }
}

}  // namespace game
