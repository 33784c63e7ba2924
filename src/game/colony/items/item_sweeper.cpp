/*
 * Takes items off workers as the job owner of a zone. The zone is armed at waking and again after
 * each job, until the box is full.
 */
#include "game/colony/items/item_sweeper.h"

#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/prelude.h"

namespace game {

void ItemSweeper::Describe(engine::Fields& fields) {
  fields.Optional("box", box);
  fields.Sibling("workSpace", workSpace);
  fields.Optional("isAllType", isAllType);
  fields.Optional("sweepPointIfNullBox", sweepPointIfNullBox);
  fields.Optional("type", type);
}

void ItemSweeper::Wake() { workSpace->SetWork(this, true); }

void ItemSweeper::ICompleteAction(Worker& beginWorker) {
  const auto isFull = [this] { return box && box->IsMax(); };
  if (!isFull()) TakeFrom(beginWorker.MyBox());
  // Asked anew, because the item just taken may have filled the box: if one point was free, this
  // job is the last to arm the zone.
  if (!isFull()) workSpace->SetWork(this, true);
}

void ItemSweeper::TakeFrom(ItemBox& source) {
  Item* item = isAllType ? source.DequeueAnyItem() : source.DequeueItem(type);
  if (item == nullptr) return;
  if (box) {
    box->Enqueue(*item);
    OnComplete();
    return;
  }
  // The sweeper may be gone when the item lands, so its handle is tested; the item returns to the
  // pool either way.
  item->Jump(SweepPointIfNullBox(), Item::kJumpPower, 1, [sweeper = Handle<ItemSweeper>(this), item] {
    if (sweeper) sweeper->OnComplete();
    item->ReturnToPool();
  });
}

}  // namespace game
