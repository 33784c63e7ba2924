/*
 * Serves as the job owner of a work zone: the zone gets its owner on the first frame, and each
 * finished job takes sand off the worker, sets the owner again and has the worker sort its works.
 */
#include "game/colony/items/item_collector.h"

#include "engine/core/random.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/prelude.h"

namespace game {
namespace {

/// How far to either side a grain may be thrown.
constexpr float kThrowReach = 1;

}  // namespace

void ItemCollector::Describe(engine::Fields& fields) {
  fields.Optional("myBox", myBox);
  fields.Sibling("myWorkSpace", myWorkSpace);
}

void ItemCollector::FirstFrame() { myWorkSpace->SetWork(this, true); }

void ItemCollector::ICompleteAction(Worker& beginWorker) {
  // A full box skips the taking, since `Enqueue` would refuse a grain already out of the worker's
  // box.
  if (!myBox || !myBox->IsMax()) TakeSandFrom(beginWorker);
  myWorkSpace->SetWork(this, true);
  beginWorker.SortMyWorks();
}

void ItemCollector::TakeSandFrom(Worker& worker) {
  // Asked before the dequeue, which may take the last grain.
  if (worker.Type() == WorkerType::Work && worker.MyBox().FindItem(ItemType::Sand)) worker.TakeDamageWork();
  Item* sand = worker.MyBox().DequeueItem(ItemType::Sand);
  if (sand == nullptr) return;
  if (myBox) {
    myBox->Enqueue(*sand);
  } else {
    TrashItem(*sand);
  }
}

void ItemCollector::TrashItem(Item& item) {
  const Vec3 end = item.Position() + engine::kRight * engine::Rng().Range(-kThrowReach, kThrowReach);
  doJump.Complete();
  doJump = item.Throw(this, end);
}

}  // namespace game
