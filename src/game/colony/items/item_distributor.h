#pragma once

#include "engine/async/tween.h"
#include "engine/scene/component.h"
#include "game/colony/work/i_work.h"

namespace game {

class ItemBox;
class WorkSpace;

/// Hands one item of its box to the worker of each job. Its zone is open while the box holds anything. It arms the
/// zone only once, so the zone must keep its owner.
class ItemDistributor final : public engine::Component, public IWork {
 public:
  void Describe(engine::Fields& fields) override;
  void Check(engine::Claims& claims) override;
  void Wake() override;
  void ICompleteAction(Worker& beginWorker) override;

  ItemBox& MyBox() const { return *myBox; }
  WorkSpace& MyWorkSpace() const { return *workSpace; }
  /// The delayed opening of the zone, while one is pending.
  engine::Tween DoActive() const { return doActive; }

  /// After the next item that is handed out.
  engine::Event<> OnCompleteOneShot;

 private:
  void ChangeBox();

  engine::Handle<ItemBox> myBox;
  engine::Handle<WorkSpace> workSpace;
  engine::Tween doActive;
};

}  // namespace game
