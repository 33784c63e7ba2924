#pragma once

#include "game/colony/work/i_work.h"
#include "game/foundation/prelude.h"

namespace game {

class UnlockArea;
class WorkSpace;

/// Owns an area's dig point: each finished job moves one of the area's sand into the digger's box.
class WorkPresenterSand final : public engine::Component, public IWork {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void FirstFrame() override;

  void ICompleteAction(Worker& beginWorker) override;

  /// Hides this object.
  void Complete() { Object().SetActive(false); }

 private:
  Handle<UnlockArea> myUnlockArea;
  Handle<WorkSpace> myWorkSpace;
};

}  // namespace game
