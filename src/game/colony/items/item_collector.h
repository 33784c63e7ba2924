#pragma once

#include "engine/async/tween.h"
#include "engine/scene/component.h"
#include "game/colony/work/i_work.h"

namespace game {

class Item;
class ItemBox;
class WorkSpace;

/// Takes one grain of sand from the worker of each job, into its box or to throw away. It tires diggers.
class ItemCollector final : public engine::Component, public IWork {
 public:
  void Describe(engine::Fields& fields) override;
  void FirstFrame() override;
  void ICompleteAction(Worker& beginWorker) override;

  /// The throw that is running. A new one ends it at once.
  engine::Tween DoJump() const { return doJump; }

 private:
  void TakeSandFrom(Worker& worker);
  void TrashItem(Item& item);

  engine::Handle<ItemBox> myBox;
  engine::Handle<WorkSpace> myWorkSpace;
  engine::Tween doJump;
};

}  // namespace game
