// How each kind of ant chooses its work: the one place where the colony asks the floors above it.

#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/queen.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/colony/map_manager.h"
#include "game/enemies/enemy_manager.h"
#include "game/unlocks/gem_rock_manager.h"
#include "game/unlocks/gem_unlock_manager.h"
#include "game/unlocks/unlocks_manager.h"

namespace game {
namespace {

/// So much of the store's surplus is kept from the queen, for hungry ants.
constexpr int kFoodReserve = 10;

/// Gem areas come first.
WorkSpace* NextDigPoint() {
  if (const Gem::GemUnlockManager* gemAreas = Gem::GemUnlockManager::Main()) {
    if (WorkSpace* point = gemAreas->GetActiveUnlockArea()) return point;
  }
  const UnlocksManager* unlocks = UnlocksManager::Main();
  return unlocks != nullptr ? unlocks->GetMinSandUnlock() : nullptr;
}

}  // namespace

WorkSpace* AIAntPack::FindWork(WorkerType workerType) {
  switch (workerType) {
    case WorkerType::Work:
      return FindWorkForWorker();
    case WorkerType::Battle:
      return FindWorkForBattle();
    case WorkerType::Sheff:
      return FindWorkForSheff();
    default:
      return nullptr;
  }
}

WorkSpace* AIAntPack::FindWorkForWorker() {
  if (!isMaxItemToggle) {
    if (WorkSpace* digPoint = NextDigPoint()) return digPoint;
    if (!IsHaveAnyItem()) return nullptr;
    isMaxItemToggle = true;
  }
  return MapManager::Main()->GetDoorPoint();
}

WorkSpace* AIAntPack::FindWorkForBattle() {
  if (!isMaxItemToggle) {
    const auto enemies = EnemyManager::Main();
    const Enemy* enemy = enemies ? enemies->GetActiveEnemy() : nullptr;
    // Food is carried home before a fight, but not before more food.
    if (enemy != nullptr && (enemy->BeginMode() != Enemy::Mode::Battle || !IsHaveAnyItem())) {
      return enemy->GetWorkPoint();
    }
    if (!IsHaveAnyItem()) return nullptr;
    isMaxItemToggle = true;
  }
  return AntsManager::Main()->GetFoodBoxPoint(false);
}

WorkSpace* AIAntPack::FindWorkForSheff() {
  AntsManager& colony = *AntsManager::Main();
  // The items on the store's stock points do not count.
  const int stock = colony.GetFoodBox()->GetAllOverFlowItemCount();
  const bool isPlenty = stock > kFoodReserve;
  const auto getPoint = [&colony] { return colony.GetFoodBoxPoint(true); };

  if (!IsHaveAnyItem()) return stock > 0 ? getPoint() : nullptr;
  if (isPlenty && !isMaxItemToggle) return getPoint();
  if (WorkSpace* hungryAnt = colony.GetHungryAnt(*worker)) {
    return isMaxItemToggle || stock == 0 ? hungryAnt : getPoint();
  }
  if (!isPlenty) return nullptr;
  const Queen& queen = *Queen::Main();
  return queen.IsEatActive() ? &queen.FoodSweeper() : nullptr;
}

void AIAntPack::HandleWorkerDeath() {
  if (bookingGemRock) Gem::GemRockManager::Main()->CancelBooking(*this);
  bookingGemRock = nullptr;
}

}  // namespace game
