#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/colony/work/i_work.h"
#include "game/design/item_type.h"

namespace game {

class ItemBox;
class WorkSpace;

/// Takes one item from the worker of each job: into its box or, without one, to vanish at the sweep point.
class ItemSweeper final : public engine::Component, public IWork {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void ICompleteAction(Worker& beginWorker) override;

  game::WorkSpace& WorkSpace() const { return *workSpace; }
  engine::SceneObject& SweepPointIfNullBox() const { return sweepPointIfNullBox ? *sweepPointIfNullBox : Object(); }

  /// For each item taken in: at once with a box, and otherwise when the item has landed.
  engine::Event<> OnComplete;

 private:
  void TakeFrom(ItemBox& source);

  engine::Handle<ItemBox> box;
  engine::Handle<game::WorkSpace> workSpace;
  bool isAllType = false;
  engine::Handle<engine::SceneObject> sweepPointIfNullBox;
  ItemType type = ItemType::Sand;
};

}  // namespace game
