/*
 * Keeps the registry of enemies and answers which one the fighters should go for. Enemies join
 * through Register during their Init, and their mode events are relayed from then on, each asking
 * the ants manager to update the fighters. The constant enemies, listed in the content, are
 * restored in the first frame and brought back by Update while emitting is active. Entries in the
 * registry may be empty handles, so each loop over it tests them.
 */
#include "game/enemies/enemy_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/colony/ants/ants_manager.h"
#include "game/design/level_designer.h"
#include "game/foundation/data_manager.h"

namespace game {
namespace {

bool IsAbout(const Enemy* enemy) { return enemy != nullptr && enemy->BeginMode() != Enemy::Mode::Disable; }

}  // namespace

void EnemyManager::Describe(engine::Fields& fields) { fields.Optional("constEnemies", constEnemies); }

void EnemyManager::FirstFrame() {
  {
    // Holds for this block, where LoadPoint draws the placement jitter and Init draws the
    // animation offsets.
    const engine::FixedSeed sameOnEveryRun(0);
    // Placed first, because a body saves its place as it enters its mode.
    Load();
    for (const auto& enemy : constEnemies) enemy->Init(nullptr, ConstSpawnRange);
  }
  // Connected after the constant enemies are restored, so their restoring sends no requests.
  for (Event<>* changed : {&OnAnyEnemyToBattle, &OnAnyEnemyToButcher, &OnAnyEnemyFoodToBox, &OnAnyEnemyToDisable}) {
    changed->Add(this, [] { AntsManager::Main()->AIUpdateRequest(WorkerType::Battle); });
  }
}

void EnemyManager::Update() {
  if (!_isEmitActive) return;
  for (const auto& enemy : constEnemies) {
    if (IsAbout(enemy)) continue;
    const bool isWaveOnLeft = LevelDesigner::GetSpawnLR(DataManager::Main()->currentWaveLevel->Value());
    // Comes in on the side opposite the wave: at the positive end when the wave is on the left.
    enemy->Spawn(isWaveOnLeft ? ConstSpawnRange : -ConstSpawnRange, Enemy::Mode::Disable);
  }
}

bool EnemyManager::Register(Enemy& enemy) {
  // The result tells Init whether to connect its own handlers, so an enemy already listed must
  // give false.
  if (std::find(allEnemies.begin(), allEnemies.end(), &enemy) != allEnemies.end()) return false;
  std::erase_if(allEnemies, [](const auto& entry) { return !entry; });
  allEnemies.emplace_back(&enemy);
  SetCallbacks(enemy);
  return true;
}

// Gives null when no enemy is about. Of priorities 1, 3 and 3 at x = 2, -8 and 5, the enemy at 5
// wins: the first has too low a priority and the second is farther from the middle. On equal
// distance the one registered earlier stays.
Enemy* EnemyManager::GetActiveEnemy() const {
  int maxPriority = 0;
  Enemy* nearest = nullptr;
  for (Enemy* enemy : GetMaxPriority(maxPriority)) {
    if (enemy->Priority() != maxPriority) continue;
    if (nearest == nullptr || std::abs(enemy->Position().x) < std::abs(nearest->Position().x)) nearest = enemy;
  }
  return nearest;
}

// Returns every enemy that is about, not just those of the highest priority, so the caller has to
// filter by `maxPriority`. That is 0 only when the list is empty, since each mode but `Disable`
// counts at least 1.
EnemyList EnemyManager::GetMaxPriority(int& maxPriority) const {
  maxPriority = 0;
  EnemyList candidates;
  for (const auto& enemy : allEnemies) {
    if (!IsAbout(enemy)) continue;
    candidates.push_back(enemy);
    maxPriority = std::max(maxPriority, enemy->Priority());
  }
  return candidates;
}

int EnemyManager::GetActiveFoodCount() const {
  int count = 0;
  for (const auto& enemy : allEnemies) {
    if (enemy && enemy->BeginMode() == Enemy::Mode::FoodBox) count += enemy->FoodBoxCount();
  }
  return count;
}

Enemy* EnemyManager::FindAnyEnemy() const {
  // Searches the constant enemies alone; those of a wave are not found here.
  const auto found = std::find_if(constEnemies.begin(), constEnemies.end(), IsAbout);
  return found != constEnemies.end() ? found->Get() : nullptr;
}

Enemy& EnemyManager::EmitTutorialEnemy(int spawnPoint) {
  Enemy& enemy = GetTutorialEnemy();
  // A tutorial enemy restored from a save keeps its mode and place.
  if (!IsAbout(&enemy)) {
    enemy.Spawn(spawnPoint, Enemy::Mode::Butcher);
    enemy.SetPoint(spawnPoint);
  }
  return enemy;
}

// The list is optional in the content, and `at` throws if it is empty.
Enemy& EnemyManager::GetTutorialEnemy() const { return *constEnemies.at(0); }

void EnemyManager::Spawn(Enemy& enemy, int spawnDistance, Enemy::Mode isForceSpawnMode) {
  enemy.Spawn(spawnDistance, isForceSpawnMode);
}

void EnemyManager::Load() {
  for (const auto& enemy : constEnemies) {
    // Disabled enemies are left out, because Spawn places them when they return.
    if (IsAbout(enemy)) enemy->LoadPoint();
  }
}

void EnemyManager::DebugAllDeleteSave() {
  for (const auto& enemy : allEnemies) {
    if (enemy) enemy->ClearSaveData();
  }
}

void EnemyManager::DebugAllDestroy() {
  for (const auto& enemy : allEnemies) {
    // Changes the stored mode only: no event is raised and no object is switched off here.
    if (enemy) enemy->SetBeginMode(Enemy::Mode::Disable);
  }
}

// Called once for each enemy, after the duplicate test in Register. A second call would relay
// every change twice.
void EnemyManager::SetCallbacks(Enemy& enemy) {
  enemy.OnToDisable.Add(this, [this] { OnAnyEnemyToDisable(); });
  enemy.OnToBattle.Add(this, [this] { OnAnyEnemyToBattle(); });
  enemy.OnToButcher.Add(this, [this] { OnAnyEnemyToButcher(); });
  enemy.OnToFoodBox.Add(this, [this] { OnAnyEnemyFoodToBox(); });
}

}  // namespace game
