/*
 * Carries a work zone from arming to finished job. Trigger entries put admitted ants into
 * `beginWorkers`, and Update filters those into `workingSet`, whose speeds drive either one timer
 * per ant or a single shared one. A full timer leads to CorrectWork, which announces the job, lets
 * workers go where the zone calls for it, and then tells the owner. SetWork has to come first,
 * because Update does nothing without an owner, and an owner known to be gone through
 * `beginWorkLife` counts as none.
 */
#include "game/colony/work/work_space.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/foundation/prelude.h"

namespace game {
namespace {

/// A worker no faster than this has stopped.
constexpr float kStoppedSpeed = 0.1F;
const Vec3 kFirstGaugeOffset{0, 2, 0};
const Vec3 kGaugeStep{0.5F, 0, 0};

}  // namespace

void WorkSpace::Describe(engine::Fields& fields) {
  CompleteEvent::Describe(fields);
  fields.Optional("gaugeObjects", gaugeObjects);
  fields.Sibling("collider", collider);
  fields.Optional("gaugeImage", gaugeImage);
  fields.Optional("workerLookTarget", workerLookTarget);
  fields.Optional("workMotion", workMotion);
  fields.Optional("correctEffect", correctEffect);
  fields.Optional("baseWorkTime", baseWorkTime);
  fields.Required("type", type);
  fields.Optional("isSpreadWork", isSpreadWork);
  fields.Optional("isDisplayGauge", isDisplayGauge);
  fields.Optional("isFastWork", isFastWork);
  fields.Optional("queueOffset", queueOffset);
  fields.Optional("isPlayerOnly", isPlayerOnly);
  fields.Optional("isConstTime", isConstTime);
  fields.Optional("firstTimeIsZero", firstTimeIsZero);
  fields.Optional("isDontAutoRemove", isDontAutoRemove);
  fields.Optional("canMultiWork", canMultiWork);
  fields.Optional("preliminaryTasks", preliminaryTasks);
}

void WorkSpace::Wake() {
  SetActive(false);
  if (correctEffect) correctEffect->Object().SetActive(false);
}

// Arming and switching.

void WorkSpace::SetWork(IWork* work, bool isAutoActive) {
  if (IsSetAnyWork()) return;
  beginWork = work;
  // Only an owner that is also Tracked has its life followed; any other must outlive its job here.
  const auto* tracked = dynamic_cast<const engine::Tracked*>(work);
  beginWorkLife = tracked != nullptr ? engine::Owner(tracked) : engine::Owner::Nobody();
  ResetWorkTimer();
  if (isAutoActive) SetActive(true);
}

void WorkSpace::SetActive(bool flag) {
  CompleteEvent::SetActive(flag);
  const auto isArmed = [](const WorkSpace* task) { return task != nullptr && task->IsSetAnyWork(); };
  // A zone held back here keeps its collider and gauges as they were, and nothing in this class
  // tries again later: SetActive(true) has to be called once the earlier tasks have no owner.
  if (flag && std::any_of(preliminaryTasks.begin(), preliminaryTasks.end(), isArmed)) return;

  ResetWorkTimer();
  collider->SetEnabled(flag);
  for (SceneObject* gauge : gaugeObjects) gauge->SetActive(flag);
  if (flag) return;
  // Remove erases from `beginWorkers`, so the loop runs over a copy; looping over the member
  // itself would use invalid iterators.
  for (Worker* worker : Workers(beginWorkers)) Remove(*worker);
}

// Clears only the shared timer. In a spread zone each ant carries its own progress, which this
// leaves alone.
void WorkSpace::ResetWorkTimer() {
  beginWorkTime = 0;
  SetGaugeValue(0);
}

void WorkSpace::SetGaugeValue(float value) {
  if (gaugeImage) gaugeImage->SetFill(value);
}

// Coming and going.

void WorkSpace::TriggerEnter(SceneObject& other) {
  Worker* worker = WorkerOf(other);
  if (worker == nullptr || !Admits(*worker)) return;
  Add(*worker);
  if (workMotion == AntMotion::Battle) worker->OnBattleStart();
}

void WorkSpace::TriggerExit(SceneObject& other) {
  if (Worker* worker = WorkerOf(other)) Remove(*worker);
}

Worker* WorkSpace::WorkerOf(SceneObject& object) const {
  return isPlayerOnly && !object.HasTag(Ant::kPlayerTag) ? nullptr : object.Get<Worker>();
}

// Taking something needs room in the box, bringing something needs the matching item in it, and
// the others need a living ant. It is asked again after entry for SetEgg in IsWorking and for
// TrashSand in CorrectWork.
bool WorkSpace::Admits(const Worker& worker) const {
  switch (type) {
    case WorkType::Battle:
    case WorkType::Butcher:
    case WorkType::GetGem:
      return worker.HPValue() > 0;
    case WorkType::GetFood:
    case WorkType::GetEgg:
    case WorkType::GetSand:
      return !worker.MyBox().IsMax();
    case WorkType::StashFood:
    case WorkType::FeedFood:
      return worker.MyBox().FindItem(ItemType::Food);
    case WorkType::SetEgg:
      return worker.MyBox().FindItem(ItemType::Egg);
    case WorkType::TrashSand:
      return worker.MyBox().FindItem(ItemType::Sand);
  }
  return true;
}

void WorkSpace::Add(Worker& worker) {
  // An ant reported twice keeps its one entry, so its speed is not counted double in the shared
  // timer.
  if (std::find(beginWorkers.begin(), beginWorkers.end(), &worker) != beginWorkers.end()) return;
  beginWorkers.emplace_back(&worker);
  worker.SetWork(*this);
  // The ant's own timer starts full, so in a spread zone its first job is done in the first Update
  // in which it works, and later ones take their normal time.
  if (firstTimeIsZero) worker.SetBeginPrimalWorkTime(baseWorkTime);
  PlaceGauges();
}

void WorkSpace::Remove(Worker& worker) {
  // An ant that was never admitted also reports its exit, so this stops before the worker is told
  // or OnEmptyWorker is raised for nothing.
  if (std::erase(beginWorkers, &worker) == 0) return;
  worker.RemoveWork(*this);
  if (beginWorkers.empty()) OnEmptyWorker();
  PlaceGauges();
}

void WorkSpace::RemoveAllWorker() {
  for (Worker* worker : Workers(beginWorkers)) Remove(*worker);
  cancelFlag = true;
}

void WorkSpace::PlaceGauges() {
  if (!isSpreadWork || !Object().IsActiveSelf()) return;
  // Gauges stand in a row in order of admission: the first at (0, 2, 0) from the zone, the next at
  // (0.5, 2, 0), then (1, 2, 0). An ant without a gauge leaves no gap.
  Vec3 place = Position() + kFirstGaugeOffset;
  for (const Worker* worker : beginWorkers) {
    if (SceneObject* gauge = worker->SpreadWorkGaugeObject()) {
      gauge->SetPosition(place);
      gauge->SetRotation(engine::kNoRotation);
      place += kGaugeStep;
    }
  }
}

// Who works.

bool WorkSpace::IsOnThisZone(const Worker& worker) const {
  // Where zones overlap, an ant counts for one of them only. A target decides alone, even if the
  // ant is still crossing this zone on its way there.
  if (const WorkSpace* target = worker.TargetWorkSpace()) return target == this;
  return worker.IsAnyWorking() && worker.BeginWorks().front() == this;
}

bool WorkSpace::IsStoppedHere(const Worker& worker) const {
  return IsOnThisZone(worker) && worker.MoveSpeed() <= kStoppedSpeed;
}

bool WorkSpace::IsWorking(const Worker& worker) const {
  // One egg admits an ant to two neighbouring slots, and completing the job is what hatches it.
  if (type == WorkType::SetEgg && !Admits(worker)) return false;
  // `canMultiWork` lets every admitted ant work, even one that is moving or bound for another
  // zone. `isFastWork` drops only the need to stop.
  return canMultiWork || (isFastWork ? IsOnThisZone(worker) : IsStoppedHere(worker));
}

WorkSpace::Workers WorkSpace::BeginFastWorkers() const {
  Workers workers = beginWorkers;
  std::erase_if(workers, [this](const Worker* worker) { return !IsOnThisZone(*worker); });
  return workers;
}

WorkSpace::Workers WorkSpace::StopBeginActiveWorkers() const {
  Workers workers = beginWorkers;
  std::erase_if(workers, [this](const Worker* worker) { return !IsStoppedHere(*worker); });
  return workers;
}

bool WorkSpace::IsAnyFastWorker() const {
  return std::any_of(beginWorkers.begin(), beginWorkers.end(),
                     [this](const Worker* worker) { return IsOnThisZone(*worker); });
}

bool WorkSpace::IsAnyStopActiveWorker() const {
  return std::any_of(beginWorkers.begin(), beginWorkers.end(),
                     [this](const Worker* worker) { return IsStoppedHere(*worker); });
}

// The work.

void WorkSpace::Update() {
  if (!IsSetAnyWorker() || !IsSetAnyWork()) return;
  cancelFlag = false;
  // The timers run over this copy, because finishing a job can remove ants from `beginWorkers` in
  // the middle of the loop.
  workingSet = beginWorkers;
  std::erase_if(workingSet, [this](const Worker* worker) { return !IsWorking(*worker); });
  if (workingSet.empty()) return;

  if (workerLookTarget) {
    for (Worker* worker : workingSet) {
      worker->SetMotion(workMotion);
      worker->SetLookTarget(workerLookTarget);
    }
  }
  if (isSpreadWork) {
    AdvanceOwnTimers();
  } else {
    AdvanceSharedTimer();
  }
}

float WorkSpace::SpeedOf(const Worker& worker) const { return isConstTime ? 1 : worker.GetWorkSpeed(type); }

float WorkSpace::Advanced(float timer, float speed) const {
  // The clamp makes a finished timer equal `baseWorkTime` exactly: with a base of 2, 1.99 plus a
  // step of 0.02 gives 2, and the surplus is lost.
  return glm::clamp(timer + speed * Time().Step(), 0.0F, baseWorkTime);
}

void WorkSpace::AdvanceOwnTimers() {
  for (Worker* worker : workingSet) {
    // A job finished earlier in this loop may have led to RemoveAllWorker, after which the rest of
    // the copy no longer belongs here.
    if (cancelFlag) return;
    const float timer = Advanced(worker->BeginPrimalWorkTime(), SpeedOf(*worker));
    worker->SetBeginPrimalWorkTime(timer);
    if (isDisplayGauge) worker->SetSpreadWorkGauge(engine::InverseLerp(0, baseWorkTime, timer));
    if (timer >= baseWorkTime) CorrectWork(worker);
  }
}

void WorkSpace::AdvanceSharedTimer() {
  float speed = 0;
  // Speeds add up, even with `isConstTime`: two ants at speed 1 finish a base time of 2 seconds in
  // 1 second.
  for (const Worker* worker : workingSet) speed += SpeedOf(*worker);
  beginWorkTime = Advanced(beginWorkTime, speed);
  SetGaugeValue(engine::InverseLerp(0, baseWorkTime, beginWorkTime));
  if (beginWorkTime >= baseWorkTime) CorrectWork(nullptr);
}

// The order matters to the owners: events first, then the workers leave and re-plan, and only then the job's effect.
void WorkSpace::CorrectWork(Worker* worker) {
  // An earlier job of this pass, or whoever it woke, may have done away with the owner.
  IWork* const owner = BeginWork();
  if (owner == nullptr) return;
  // Copied before any event is raised, since the zone can be given a new owner once `beginWork` is
  // cleared below, and that replaces `beginWorkLife`.
  const engine::Owner ownerLife = beginWorkLife;
  // A shared job credits the ant admitted first, which need not be one of those now working.
  Worker& credited = worker != nullptr ? *worker : *beginWorkers.front();

  if (correctEffect) {
    correctEffect->Object().SetActive(true);
    correctEffect->Play();
  }
  Complete();
  credited.ResetPrimalWorkTimer();

  if (IsAutoRemove()) {
    // Cleared before the workers leave, so that whoever reacts to their leaving finds the zone
    // free for a new SetWork.
    beginWork = nullptr;
    SetActive(false);
    RemoveAllWorker();
  } else if (type == WorkType::TrashSand) {
    // The zone stays armed, so an ant that has run out of sand must be sent away here; admission
    // is otherwise tested at entry.
    for (Worker* admitted : Workers(beginWorkers)) {
      if (!Admits(*admitted)) Remove(*admitted);
    }
  }

  if (workMotion == AntMotion::Battle && worker != nullptr) worker->PlayAttackAnimation();
  if (!ownerLife.IsGone()) owner->ICompleteAction(credited);
}

}  // namespace game
