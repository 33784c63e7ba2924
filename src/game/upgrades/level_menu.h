#pragma once

#include <vector>

#include "game/design/upgrade_info.h"
#include "game/design/worker_type.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Label;
class UiRect;
}  // namespace engine

namespace game::Tools {
class ScrollViewController;
}

namespace game {

class BuffState;
class HaveGemCounter;
class UpgradePanel;

/// The upgrade menu: a tab for each kind of ant, the steps of the shown kind's line, and a button that buys the next.
/// Its object is active only while it is open, and the time scale is 0 meanwhile. It saves what is bought; applying
/// that to the ants is up to whoever opened it.
class LevelMenu final : public engine::Component {
 public:
  enum class ButtonID { Back, TabPlayer, TabWorker, TabBattle, TabSheff, Upgrade };

  void Describe(engine::Fields& fields) override;

  /// Hands over the counter whose gems are spent. Call it before the first opening.
  void Init(HaveGemCounter* counter);

  /// Opens the menu and ends when it has closed. However it ends, the time scale is 1 afterwards.
  Task ShowMenuAsync();

  /// Refreshes tabs, price, buy buttons and readouts. Does nothing while the menu is closed.
  void UpdateButtonStates();

  bool IsActive() const { return Object().IsActiveInHierarchy(); }
  /// The shown line; none while the menu is closed.
  UpgradeInfo* CurrentInfo() const { return currentInfo; }
  int CurrentNeedGem() const { return currentNeedGem; }
  WorkerType CurrentWorkerType() const { return currentWorkerType; }
  WorkerType LastTabType() const { return lastTabType; }

  Handle<engine::Button> BtnBack() const { return btnBack; }
  Handle<engine::Button> BtnUpgrade() const { return btnUpgrade; }
  Handle<engine::Button> BtnUpgradeMax() const { return btnUpgradeMax; }
  Handle<engine::Button> BtnUpgradeFail() const { return btnUpgradeFail; }
  Handle<engine::Button> TabPlayer() const { return tabPlayer; }
  Handle<engine::Button> TabWorker() const { return tabWorker; }
  Handle<engine::Button> TabBattle() const { return tabBattle; }
  Handle<engine::Button> TabSheff() const { return tabSheff; }

  // The tutorial's gates, which the menu never changes. The last takes effect at the next `UpdateButtonStates`.
  bool IsTabHandlingEnabledPlayer = true;
  bool IsTabHandlingEnabledBattle = true;
  bool IsTabHandlingEnabledWorker = true;
  bool IsTabHandlingEnabledSheff = true;
  bool IsButtonHandlingEnabledUpgrade = true;

 private:
  static void PauseGame();
  static void ResumeGame();
  void CleanupAndUnloadScene();

  Task HandleMenuInteractionsAsync();
  engine::TaskOf<ButtonID> GetButtonPress();
  Task HandleButtonPressAsync(ButtonID buttonId);
  void Upgrade();

  Task UpdateShowInfoAsync(WorkerType workerType);
  void CreateUpgradePanel(UpgradeType type);
  void ClearPanels();
  void UpdatePanelStates(int beginLevel, bool isFastAnimation);
  void UpdateBuyButtons();
  void UpdateReadouts();

  Handle<engine::Button> btnBack;
  Handle<engine::Button> btnUpgrade;
  Handle<engine::Button> btnUpgradeMax;
  Handle<engine::Button> btnUpgradeFail;
  Handle<engine::Button> tabPlayer;
  Handle<engine::Button> tabWorker;
  Handle<engine::Button> tabBattle;
  Handle<engine::Button> tabSheff;
  Handle<engine::UiRect> upgradeInfoBoard;
  Handle<Tools::ScrollViewController> scrollViewController;
  Handle<engine::Label> tmpUpgradeGem;
  Handle<engine::Label> tmpUpgradeFailGem;
  Handle<BuffState> buffHP;
  Handle<BuffState> buffAttack;
  Handle<BuffState> buffItemStock;
  Handle<BuffState> buffWorkSpeed;
  Handle<BuffState> buffMoveSpeed;

  /// One for each entry of the shown line, from the pool.
  std::vector<Handle<UpgradePanel>> _upgradePanels;
  UpgradeInfo* currentInfo = nullptr;
  int currentNeedGem = 0;
  WorkerType currentWorkerType = WorkerType::Player;
  WorkerType lastTabType = WorkerType::Player;
  Handle<HaveGemCounter> _gemCounter;
};

}  // namespace game
