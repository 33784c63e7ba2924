/*
 * Turns finished digs into sand items, and sets itself as the work space's work again after each
 * dig while sand was left at its start.
 */
#include "game/unlocks/work_presenter_sand.h"

#include "game/colony/ants/worker.h"
#include "game/colony/items/item.h"
#include "game/colony/items/item_box.h"
#include "game/colony/work/work_space.h"
#include "game/unlocks/unlock_area.h"

namespace game {

void WorkPresenterSand::Describe(engine::Fields& fields) {
  fields.Sibling("myUnlockArea", myUnlockArea);
  fields.Required("myWorkSpace", myWorkSpace);
}

void WorkPresenterSand::Expose(engine::Actions& actions) {
  actions.Add("Complete", [this] { Complete(); });
}

void WorkPresenterSand::FirstFrame() { myWorkSpace->SetWork(this, true); }

void WorkPresenterSand::ICompleteAction(Worker& beginWorker) {
  const int sandLeft = myUnlockArea->StackSandCount();
  // Without sand the work is not set again, which ends the cycle.
  if (sandLeft <= 0) return;

  ItemBox& box = beginWorker.MyBox();
  // A full box costs the area no sand, but the work is still renewed.
  if (!box.IsMax()) {
    myUnlockArea->SetStackSandCount(sandLeft - 1);
    Item& sand = Item::TakeFromPool(ItemType::Sand);
    sand.Object().SetPosition(Position());
    box.Enqueue(sand);
  }
  myWorkSpace->SetWork(this, true);
}

}  // namespace game
