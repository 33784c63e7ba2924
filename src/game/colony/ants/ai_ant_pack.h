#pragma once

#include "engine/scene/component.h"
#include "game/design/worker_type.h"
#include "game/telemetry/analytics_manager.h"

namespace game {

namespace Gem {
class GemRock;
}

class AntRoom;
class ItemSweeper;
class LevelValue;
class Worker;
class WorkSpace;

/// One ant slot and the mind of its ant. The slot is empty until an egg raises its level above 0. From then on each
/// re-plan picks one zone by the rule of the ant's kind and walks there, or home when there is nothing to do.
class AIAntPack final : public engine::Component {
 public:
  static constexpr int kOrder = -101;

  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;

  /// Called once by its room. It draws the ant's walking speed from the run's generator.
  void Init(AntRoom& antRoom);
  void AutoInitPath();
  /// Shows the ant and has it plan, or hides it.
  void SetActive(bool flag);
  void Spawn(WorkerType /*myType*/) { SetActive(true); }

  /// Re-plans. Nothing changes for an ant that does not exist, is off the mesh or is dead.
  void FindAnyWorkingPoint();
  /// Sends the ant to a zone that it did not choose, until its next re-plan.
  void SetWorkingPoint(WorkSpace* workSpace);
  /// The choice of a kind's rule. Choosing can switch delivering on, and claim a hungry ant.
  WorkSpace* FindWork(WorkerType workerType);
  WorkSpace* FindWorkForWorker();
  WorkSpace* FindWorkForBattle();
  WorkSpace* FindWorkForSheff();

  AnalyticsManager::SendType GetAnalyticsType() const;
  void SendAnalyticsEvents(AnalyticsManager::SendType type) const;

  Worker& AntWorker() const { return *worker; }
  AntRoom* MyRoom() const;
  LevelValue& Level() const;
  int PrevLevel() const { return prevLevel; }
  ItemSweeper& EggSweeper() const { return *eggSweeper; }
  bool IsHaveAnyItem() const;
  /// Delivering: on once the box is full or the kind's rule decides so, off once the box is empty.
  bool IsMaxItemToggle() const { return isMaxItemToggle; }
  WorkSpace* TargetWorkingPoint() const;
  void SetTargetWorkingPoint(WorkSpace* workSpace);
  Gem::GemRock* BookingGemRock() const { return bookingGemRock; }
  void SetBookingGemRock(engine::Handle<Gem::GemRock> rock) { bookingGemRock = rock; }

 private:
  void OnLevelChanged(int value);
  void UpdateActiveEggSweeper();
  void InitAIUpdateTrigger();
  bool CanPlan() const;
  void SetNewTargetWork();
  void HandleWorkerDeath();

  engine::Handle<Worker> worker;
  engine::Handle<engine::SceneObject> myPoint;
  engine::Handle<ItemSweeper> eggSweeper;
  bool isMaxItemToggle = false;
  int prevLevel = 0;
  engine::Handle<Gem::GemRock> bookingGemRock;
  /// A re-plan already waits for the ant's next arrival, and a second one would add nothing.
  bool isReplanPending = false;
};

}  // namespace game
