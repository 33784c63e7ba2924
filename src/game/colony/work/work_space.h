#pragma once

#include <vector>

#include "game/colony/ants/ant_motion.h"
#include "game/colony/work/complete_event.h"
#include "game/colony/work/i_work.h"
#include "game/colony/work/work_type.h"

namespace engine {
class Collider;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

class Worker;

/// A work zone: a trigger that admits ants by its job's rule, times their work and hands each finished job to its
/// owner. It switches itself off when it wakes, before its owner arms it.
///
/// Admission is tested only when the trigger reports an entry. A spread zone times each worker alone and stays armed.
/// Any other has one timer for all and, unless `isDontAutoRemove`, drops its owner and its workers with each job.
class WorkSpace final : public CompleteEvent {
 public:
  using WorkType = game::WorkType;
  using Workers = std::vector<engine::Handle<Worker>>;
  static constexpr int kOrder = -250;

  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void Update() override;
  void SwitchedOff() override { RemoveAllWorker(); }
  void TriggerEnter(engine::SceneObject& other) override;
  void TriggerExit(engine::SceneObject& other) override;

  /// Arms the zone, and switches it on when `isAutoActive`. Nothing happens while it has an owner.
  void SetWork(IWork* work, bool isAutoActive);
  /// Switches the trigger and the gauge objects. It stays off while a preliminary task has an owner.
  void SetActive(bool flag) override;
  void ResetWorkTimer();
  void Remove(Worker& worker);
  /// Also ends this frame's pass over a spread zone's workers.
  void RemoveAllWorker();
  void SetGaugeValue(float value);

  WorkType Type() const { return type; }
  float BaseWorkTime() const { return baseWorkTime; }
  void SetBaseWorkTime(float seconds) { baseWorkTime = seconds; }
  bool IsSpreadWork() const { return isSpreadWork; }
  bool IsAutoRemove() const { return !isSpreadWork && !isDontAutoRemove; }
  int QueueOffset() const { return queueOffset; }
  engine::SceneObject* WorkerLookTarget() const { return workerLookTarget; }

  float BeginWorkTime() const { return beginWorkTime; }
  IWork* BeginWork() const { return beginWorkLife.IsGone() ? nullptr : beginWork; }
  bool CancelFlag() const { return cancelFlag; }
  bool IsSetAnyWork() const { return BeginWork() != nullptr; }

  /// The admitted workers, in order of admission.
  const Workers& BeginWorkers() const { return beginWorkers; }
  bool IsSetAnyWorker() const { return !beginWorkers.empty(); }
  /// Those that are on this zone: it is their target or, when they have none, the first zone they stand in.
  Workers BeginFastWorkers() const;
  bool IsAnyFastWorker() const;
  /// Those that are on this zone and have stopped.
  Workers StopBeginActiveWorkers() const;
  bool IsAnyStopActiveWorker() const;

  /// Whether the rule of its job takes `worker` as it is now, were it to enter.
  bool Admits(const Worker& worker) const;

  /// A removal left the zone without workers.
  engine::Event<> OnEmptyWorker;

 private:
  Worker* WorkerOf(engine::SceneObject& object) const;
  void Add(Worker& worker);
  void PlaceGauges();

  bool IsOnThisZone(const Worker& worker) const;
  bool IsStoppedHere(const Worker& worker) const;
  bool IsWorking(const Worker& worker) const;
  float SpeedOf(const Worker& worker) const;
  float Advanced(float timer, float speed) const;
  void AdvanceOwnTimers();
  void AdvanceSharedTimer();
  void CorrectWork(Worker* worker);

  std::vector<engine::Handle<engine::SceneObject>> gaugeObjects;
  engine::Handle<engine::Collider> collider;
  engine::Handle<engine::Image> gaugeImage;
  engine::Handle<engine::SceneObject> workerLookTarget;
  AntMotion workMotion = AntMotion::Move;
  engine::Handle<engine::ParticleSystem> correctEffect;
  float baseWorkTime = 2;
  WorkType type = WorkType::Battle;
  bool isSpreadWork = false;
  bool isDisplayGauge = false;
  bool isFastWork = false;
  int queueOffset = 0;
  bool isPlayerOnly = false;
  bool isConstTime = false;
  bool firstTimeIsZero = false;
  bool isDontAutoRemove = false;
  bool canMultiWork = false;
  std::vector<engine::Handle<WorkSpace>> preliminaryTasks;

  float beginWorkTime = 0;
  IWork* beginWork = nullptr;
  engine::Owner beginWorkLife = engine::Owner::Nobody();
  bool cancelFlag = false;
  Workers beginWorkers;
  /// This frame's copy of those who work, kept for its memory.
  Workers workingSet;
};

}  // namespace game
