#pragma once

#include <functional>
#include <vector>

#include "game/design/worker_type.h"
#include "game/foundation/prelude.h"
#include "game/rewards/rewards_fwd.h"

namespace game {

class AntRoom;
class ArrowManager;
class Enemy;
class FocusCamera;
class ItemBox;
class LevelMenu;
class LevelMenuEntryService;
class LevelValue;
class UnlockArea;
class WorkSpace;
namespace Gem {
class GemRock;
}

/// Walks a new player through the colony once. The phase is all that is saved. Entering a phase sets the gates that
/// other parts of the game own and starts a step, which guides the player with arrows, waits for its goal and writes
/// `NextTutorial`; the next update saves that, which enters it. After a restart the saved phase begins afresh.
///
/// The steps are in tutorial_colony_steps.cpp, tutorial_battle_step.cpp and tutorial_upgrade_steps.cpp.
class TutorialManager final : public engine::Component, public engine::SceneSingleton<TutorialManager> {
 public:
  static constexpr int kOrder = -250;

  /// They run in the order 0, 1, 4, 6, 7, 8, 9, 10, 2, 3, 11, 12, 16, 17, 18. Any other value leaves the game open.
  enum class TutorialPhase {
    Phase0FirstRoom,
    Phase1FoodRoom,
    Phase2GemRoom,
    Phase3GetGem,
    Phase4Wait10Seconds,
    Phase5ToEmptyItems,
    Phase6Butcher,
    Phase7ToFoodBox,
    Phase8Queen,
    Phase9Egg,
    Phase10NewAnt,
    Phase11Upgrade,
    Phase12UpgradeStatePlayer,
    Phase12UpgradeStateCombat,
    Phase12UpgradeStateMining,
    Phase12UpgradeStateFeeding,
    Phase13StartWave,
    Phase14WaitForWaveClear,
    PhaseLast,
  };

  void Describe(engine::Fields& fields) override;
  void Check(engine::Claims& claims) override;
  void FirstFrame() override { Init(); }
  void Update() override;

  static LevelValue& TutorialValue();
  static void SetTutorialValue(TutorialPhase phase);
  void SetNextTutorial(TutorialPhase phase) { NextTutorial = phase; }

  /// Whether the steps from `phase` on have what they need in the save. Ask it before the scene wakes.
  bool CanGoOnFrom(TutorialPhase phase) const;
  /// Whether `phase` holds something back. They all run before the first wave.
  static bool IsGuided(TutorialPhase phase);

  const UnlockArea& FoodRoomUnlock() const;

  /// Enters `phase`. A step of an earlier phase that is still running goes on to its own end.
  void UpdateTutorial(TutorialPhase phase);
  void SetEggsInteractive(bool activeFlag);

  TutorialPhase NextTutorial = TutorialPhase::Phase0FirstRoom;

 private:
  /// Looks at a box that has changed, and adds or removes arrows.
  using BoxWatcher = void (TutorialManager::*)(const ItemBox&);
  class Watch;

  void Init();
  void StartStep(TutorialPhase phase);

  void BoxTutorialSandTrash(const ItemBox& box);
  void BoxTutorialFoodStock(const ItemBox& box);
  void BoxTutorialDequeueStock(const ItemBox& box);
  void BoxTutorialGetToEnemyFood(const ItemBox& box);
  void BoxTutorialQueen(const ItemBox& box);

  Task UnlockRoomTutorialAsync(Handle<UnlockArea> unlockArea, TutorialPhase nextPhase);
  Task UnlockRoomTutorialAsync(Handle<UnlockArea> unlockArea);
  Task WaitStep();
  Task EmptyBoxStep();
  Task BattleStep();
  Task FoodBoxStep();
  Task QueenStep(Handle<Enemy> tutorialEnemy);
  Task EggStep();
  Task NewAntStep();
  Task GemStep();
  Task UpgradeMenuStep();
  Task UpgradeTutorial(WorkerType workerType);
  Task FirstWaveStep();

  /// Waits for `isDone`. Whenever `whereToUnload` names a zone, an arrow leads there before all others.
  Task WaitMindingTheLoad(std::function<bool()> isDone, std::function<const WorkSpace*()> whereToUnload);
  void PointAt(const engine::Component& place, int priority);
  void StopPointingAt(const engine::Component& place);
  void SetTabsEnabled(bool flag);
  static ItemBox& PlayerBox();

  Handle<ArrowManager> arrowManager;
  Handle<SceneObject> tapToMove;
  Handle<AntRoom> tutorialRoom;
  Handle<UnlockArea> firstRoomUnlock;
  Handle<UnlockArea> foodRoomUnlock;
  Handle<UnlockArea> lockedRoomUnlock;
  Handle<SceneObject> firstEgg;
  std::vector<Handle<SceneObject>> lockedEggs;
  Handle<FocusCamera> battleTutorialCamera;
  Handle<UnlockArea> firstGemRoom;
  Handle<UnlockArea> upgradeRoom;
  Handle<Gem::GemRock> tutorialGem;
  Handle<LevelMenu> levelMenu;
  Handle<LevelMenuEntryService> levelMenuEntry;
  Handle<Rewards::RewardItemEmitter> gemRewardItemEmitter;
  Handle<Rewards::RewardItemEmitter> speedRewardItemEmitter;

  engine::CancelToken _ct = this;
  /// The zone that the food-get arrow was put on. The colony names none once the store has run empty.
  Handle<WorkSpace> foodGetPoint;
};

/// Keeps a watcher registered on a box for as long as it exists.
class TutorialManager::Watch {
 public:
  Watch(TutorialManager& manager, ItemBox& box, BoxWatcher watcher);
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  ~Watch();

 private:
  Handle<ItemBox> box;
  engine::HandlerId registration;
};

}  // namespace game
