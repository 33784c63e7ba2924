#pragma once

#include "game/colony/work/i_work.h"
#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {
class LevelValue;
class WorkSpace;
}  // namespace game

namespace game::Gem {

/// Yields one gem per finished job, and refills a minute after it runs dry. That wait is not saved.
class GemRock final : public engine::Component, public IWork {
 public:
  /// Seconds of game time.
  static constexpr float RespawnTime = 60;

  void Describe(engine::Fields& fields) override;
  void Import() override { AutoInit(); }
  void Check(engine::Claims& claims) override;
  void FirstFrame() override;

  void ICompleteAction(Worker& beginWorker) override;

  /// The gems left; its default is a full rock.
  LevelValue* GemCount() const { return gemCount; }
  WorkSpace* MyWorkSpace() const { return myWorkSpace; }
  /// It is shown and has gems.
  bool IsActive() const;

  /// Keeps the rock out of the booking search.
  bool IsDontTouchAI() const { return isDontTouchAI; }
  void SetDontTouchAI(bool flag) { isDontTouchAI = flag; }

  void SetAnimation(int value);
  /// Starts the refill when the rock is empty.
  void CheckNextWork();
  /// Closes the zone, and waits from the beginning.
  void RepairStart();

  /// Assigns the storage key.
  void AutoInit();

  /// There is work again: on the first frame with gems, and after every refill.
  Event<GemRock&> OnUpdateWork;
  Event<GemRock&> OnEmptyGem;

 private:
  Handle<engine::Animator> animator;
  Handle<LevelValue> gemCount;
  Handle<WorkSpace> myWorkSpace;
  /// Seconds of real time from a gem to its pickup effect.
  float effectDelay = 0.5F;

  Tween DoEffectDelay;
  Tween DoRespawn;
  bool isDontTouchAI = false;
};

}  // namespace game::Gem
