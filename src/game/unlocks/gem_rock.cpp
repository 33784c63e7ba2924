/*
 * Runs a rock's cycle of yielding gems, running dry and refilling. Each finished job moves one gem
 * from the rock's count to the global one; at zero the zone closes and a timer later restores the
 * default count. Listeners hear OnEmptyGem as the wait begins and OnUpdateWork when it ends.
 */
#include "game/unlocks/gem_rock.h"

#include "engine/animation/animator.h"
#include "game/colony/ants/worker.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/effect_manager.h"

namespace game::Gem {
namespace {

constexpr auto AnmIDGemCount = engine::Animator::Id("GemCount");

}  // namespace

void GemRock::Describe(engine::Fields& fields) {
  fields.Sibling("animator", animator);
  fields.Sibling("gemCount", gemCount);
  fields.Required("myWorkSpace", myWorkSpace);
  fields.Optional("effectDelay", effectDelay);
}

void GemRock::Check(engine::Claims& /*claims*/) {
  if (myWorkSpace->IsAutoRemove()) Reject("a rock arms its zone only once, so the zone must keep its job");
}

void GemRock::FirstFrame() {
  myWorkSpace->SetWork(this, true);
  gemCount->Subscribe([this](int value) { SetAnimation(value); }, this);
  // A rock that is already empty on its first frame gets its refill timer here, as no further gem
  // will be taken to start one.
  CheckNextWork();
  if (IsActive()) OnUpdateWork(*this);
}

void GemRock::ICompleteAction(Worker& beginWorker) {
  if (gemCount->Value() > 0) {
    if (!beginWorker.IsPlayer()) beginWorker.TakeDamageWork();
    gemCount->Decrement();
    DataManager::Main()->gemCount->Increment();
    DoEffectDelay.Complete();
    DoEffectDelay = After(this, effectDelay, Clock::Real,
                          [this] { EffectManager::Main()->PlayFacingCamera(EffectManager::kPickup, Position()); });
  }
  CheckNextWork();
}

bool GemRock::IsActive() const { return Object().IsActiveInHierarchy() && gemCount->Value() > 0; }

void GemRock::SetAnimation(int value) { animator->SetInteger(AnmIDGemCount, value); }

void GemRock::CheckNextWork() {
  if (gemCount->Value() <= 0) RepairStart();
}

void GemRock::RepairStart() {
  // Ends a wait that is still running, so that two refills are never pending together.
  DoRespawn.Kill();
  myWorkSpace->SetActive(false);
  DoRespawn = After(this, RespawnTime, Clock::Game, [this] {
    myWorkSpace->SetActive(true);
    // Refilled before OnUpdateWork, so that listeners who ask IsActive see the gems.
    gemCount->ResetToDefaultValue();
    OnUpdateWork(*this);
  });
  OnEmptyGem(*this);
}

void GemRock::AutoInit() { gemCount->SetConstIDFromPath(); }

}  // namespace game::Gem
