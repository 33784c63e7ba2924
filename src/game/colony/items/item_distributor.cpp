/*
 * Ties the opening of a work zone to the content of a box. A change event opens the zone after a
 * delay, or empties and closes it at once, and each finished job moves one item on to the worker.
 */
#include "game/colony/items/item_distributor.h"

#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/prelude.h"

namespace game {
namespace {

/// Long enough for a new item to land in the box.
constexpr float kOpeningDelay = 0.6F;

}  // namespace

void ItemDistributor::Describe(engine::Fields& fields) {
  fields.Sibling("myBox", myBox);
  fields.Sibling("workSpace", workSpace);
}

void ItemDistributor::Check(engine::Claims& /*claims*/) {
  if (workSpace->IsAutoRemove()) Reject("a distributor's zone must keep its owner");
}

void ItemDistributor::Wake() {
  workSpace->SetWork(this, true);
  myBox->OnChangeValue.Add(this, [this](ItemBox&) { ChangeBox(); });
}

void ItemDistributor::ChangeBox() {
  // Settled first, so that an opening still pending cannot follow the closing below and open the
  // zone of an empty box.
  doActive.Complete();
  if (myBox->FindAnyItem()) {
    doActive = After(this, kOpeningDelay, Clock::Real, [this] {
      workSpace->ResetWorkTimer();
      workSpace->SetActive(true);
    });
  } else {
    workSpace->RemoveAllWorker();
    workSpace->SetActive(false);
  }
}

void ItemDistributor::ICompleteAction(Worker& beginWorker) {
  // Tested before the dequeue, or the item would be out of one box and refused by the other.
  if (beginWorker.MyBox().IsMax()) return;
  Item* item = myBox->DequeueAnyItem();
  if (item == nullptr) return;
  item->Object().SetPosition(myBox->Position());
  beginWorker.MyBox().Enqueue(*item);
  OnCompleteOneShot.RunOnce();
}

}  // namespace game
