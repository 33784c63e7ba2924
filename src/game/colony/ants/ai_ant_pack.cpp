/*
 * Turns level changes into a visible ant, and worker events into new plans. A rise in level shows
 * the ant after a delay, and showing it starts the first plan. From then on, box changes, worker
 * events and arrivals lead to FindAnyWorkingPoint, which picks a zone, stores it as the target and
 * starts the walk. Init must have run first, because it makes all these subscriptions.
 */
#include "game/colony/ants/ai_ant_pack.h"

#include "engine/core/random.h"
#include "game/colony/ants/ant_room.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/worker.h"
#include "game/colony/hit_point.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/level_value.h"

namespace game {
namespace {

constexpr float kSlowestWalk = 0.5F;
constexpr float kFastestWalk = 1.5F;
/// The ant appears when its egg has landed.
constexpr float kHatchSeconds = 0.5F;
/// An ant this near its zone has no walk left to arrive from.
constexpr float kAtZoneDistance = 0.1F;

}  // namespace

void AIAntPack::Describe(engine::Fields& fields) {
  fields.Required("worker", worker);
  fields.Required("myPoint", myPoint);
  fields.Required("eggSweeper", eggSweeper);
}

void AIAntPack::Expose(engine::Actions& actions) {
  actions.AddWith<Handle<WorkSpace>>("SetWorkingPoint", [this](Handle<WorkSpace> zone) { SetWorkingPoint(zone); });
  actions.AddWith<WorkerType>("Spawn", [this](WorkerType myType) { Spawn(myType); });
}

void AIAntPack::AutoInitPath() { worker->AutoInitPath(); }

void AIAntPack::Init(AntRoom& antRoom) {
  worker->Init(&antRoom);
  worker->SetMyAI(this);
  worker->HPGauge().OnDie.Add(this, [this] { HandleWorkerDeath(); });
  // Hidden until OnLevelChanged sees a level above 0.
  worker->SetActive(false);

  SceneObject& colony = AntsManager::Main()->Object();
  myPoint->SetParent(&colony);
  eggSweeper->Object().SetParent(&colony);
  worker->SetNavSpeed(engine::Rng().Range(kSlowestWalk, kFastestWalk));

  // Read before subscribing, so that OnLevelChanged can tell the starting level from a later rise.
  prevLevel = Level().Value();
  Level().Subscribe([this](int value) { OnLevelChanged(value); }, this);
  UpdateActiveEggSweeper();
  InitAIUpdateTrigger();
  // A box that is full from the start raises no change event, so delivering is switched on here.
  isMaxItemToggle = worker->MyBox().IsMax();
}

void AIAntPack::InitAIUpdateTrigger() {
  worker->MyBox().OnChangeValue.Add(this, [this](const ItemBox& box) {
    // Between full and empty the toggle keeps its state. With room for 3 items, an ant collects at
    // 1 and 2, delivers from 3, goes on delivering at 2 and 1, and collects again at 0.
    if (box.IsMax()) {
      isMaxItemToggle = true;
    } else if (!box.FindAnyItem()) {
      isMaxItemToggle = false;
    }
    FindAnyWorkingPoint();
  });
  for (Event<>* event : {&worker->OnMaxFood, &worker->OnRemoveWork, &worker->OnActive}) {
    event->Add(this, [this] { FindAnyWorkingPoint(); });
  }
}

// Coming into being.

void AIAntPack::OnLevelChanged(int value) {
  if (value <= 0) return;
  // A slot that starts at level 1 has prevLevel 1 and shows its ant at once. One that goes from 0
  // to 1 differs from prevLevel, so it waits for the egg and reports the new ant.
  if (value == prevLevel) {
    SetActive(true);
  } else {
    // On the real clock, so the scale of game time does not stretch the wait.
    After(this, kHatchSeconds, Clock::Real, [this] { SetActive(true); });
    SendAnalyticsEvents(GetAnalyticsType());
  }
  UpdateActiveEggSweeper();
  prevLevel = value;
}

void AIAntPack::UpdateActiveEggSweeper() { eggSweeper->Object().SetActive(!worker->IsActive()); }

void AIAntPack::SetActive(bool flag) {
  worker->SetActive(flag);
  if (flag) FindAnyWorkingPoint();
}

AnalyticsManager::SendType AIAntPack::GetAnalyticsType() const {
  using enum AnalyticsManager::SendType;
  switch (worker->Type()) {
    case WorkerType::Work:
      return WorkAntCount;
    case WorkerType::Battle:
      return BattleAntCount;
    case WorkerType::Sheff:
      return FeederAntCount;
    default:
      return AllAntCount;
  }
}

void AIAntPack::SendAnalyticsEvents(AnalyticsManager::SendType type) const {
  constexpr auto kComplete = AnalyticsManager::ProgressionStatus::Complete;
  AntsManager& colony = *AntsManager::Main();
  AnalyticsManager::ProgressionEvent(kComplete, AnalyticsManager::SendType::AllAntCount, colony.GetAllAntCount());
  AnalyticsManager::ProgressionEvent(kComplete, type, colony.GetAntCountFromType(worker->Type()));
}

// Planning. The rules of the kinds are in work_choice.cpp.

bool AIAntPack::CanPlan() const { return worker->IsActive() && worker->IsNavOnLine() && !worker->IsDie(); }

void AIAntPack::FindAnyWorkingPoint() {
  if (CanPlan()) SetWorkingPoint(FindWork(worker->Type()));
}

// The target is stored before the walk starts, because SetNewTargetWork reads it back from the
// worker. Null is valid and sends the ant home.
void AIAntPack::SetWorkingPoint(WorkSpace* workSpace) {
  if (!CanPlan()) return;
  SetTargetWorkingPoint(workSpace);
  SetNewTargetWork();
}

void AIAntPack::SetNewTargetWork() {
  const WorkSpace* target = TargetWorkingPoint();
  if (target == nullptr) {
    worker->MoveTo(myPoint->Position());
  } else if (isReplanPending || glm::distance(worker->Position(), target->Position()) < kAtZoneDistance) {
    worker->MoveTo(target->Position());
  } else {
    isReplanPending = true;
    worker->MoveToAction(target->Position(), [pack = Handle<AIAntPack>(this)] {
      // Cleared before planning, so that the new plan can queue the next arrival.
      pack->isReplanPending = false;
      pack->FindAnyWorkingPoint();
    });
  }
}

AntRoom* AIAntPack::MyRoom() const { return worker->MyRoom(); }

LevelValue& AIAntPack::Level() const { return worker->MyLevel(); }

bool AIAntPack::IsHaveAnyItem() const { return worker->HaveAnyItems(); }

WorkSpace* AIAntPack::TargetWorkingPoint() const { return worker->TargetWorkSpace(); }

void AIAntPack::SetTargetWorkingPoint(WorkSpace* workSpace) { worker->SetTargetWorkSpace(workSpace); }

}  // namespace game
