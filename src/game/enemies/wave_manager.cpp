/*
 * Carries the game from one wave to the next. A change in an enemy's box sets up a delayed check,
 * CheckNextWave may call WaveLevelUp, and the timers set there lead through the alert to
 * SpawnWave. The flag isBeginFocusAnimation is set in WaveLevelUp and cleared only when the camera
 * cut ends, so two starts cannot overlap. The enemy list is shared with WantedManager and is
 * therefore changed in place, never replaced. SpawnWave stores the names of its enemies, and Wake
 * rebuilds the wave from them.
 */
#include "game/enemies/wave_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/text.h"
#include "engine/prefs/prefs.h"
#include "game/design/level_designer.h"
#include "game/enemies/complete_manager.h"
#include "game/enemies/emergency_manager.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/level_viewer.h"
#include "game/enemies/wanted_manager.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/focus_camera.h"

namespace game {
namespace {

/// Half the width of the band that wave enemies walk.
constexpr float kWaveMapSize = 17;
constexpr int kEnemySpacing = 2;
constexpr float kCheckDelay = 1;
constexpr float kFastWaveDelay = 1;

// The last enemy of the largest wave must still arrive within kFarthestPoint. A file of n enemies
// has n - 1 gaps, so 5 enemies reach 8 beyond MaxSpawnRange.
static_assert(Enemy::MaxSpawnRange + kEnemySpacing * (LevelDesigner::kLargestWave - 1) <= Enemy::kFarthestPoint);

// Without the separator, find returns npos and the whole text comes back: both "3_a" and "3" give
// "3" for an underscore.
std::string_view Before(std::string_view text, char separator) { return text.substr(0, text.find(separator)); }

/// The number of the template that a wave enemy's name begins with.
std::optional<int> TemplateNumber(std::string_view name) { return engine::ParseInt(Before(name, '_')); }

}  // namespace

void WaveManager::Describe(engine::Fields& fields) {
  fields.Optional("waveFoodBorder", waveFoodBorder);
  fields.Required("leftCamera", leftCamera);
  fields.Required("rightCamera", rightCamera);
}

void WaveManager::Wake() {
  LoadWaveEnemies();
  EnemyManager::Main()->OnAnyFoodGet.Add(this, [this] { CheckNextWaveSoon(); });
  EmergencyManager::Main()->Hide();
  CompleteManager::Main()->Hide();
}

void WaveManager::WaveLevelUp(Action onStartWave, bool isFastWave) {
  // A call during a start is dropped together with its callback.
  if (isBeginFocusAnimation) return;
  isBeginFocusAnimation = true;

  // A saved level below 0 would lead to a wave 0, which has no row, and the start would never end.
  const int level = std::max(DataManager::Main()->currentWaveLevel->Value(), 0);
  const LevelDesigner& design = LevelDesigner::Instance();
  bool isOverFlow = false;
  const int nextLevel = design.ClampWaveLevel(engine::SaturatingAdd(level, 1), isOverFlow);
  const float duration = design.GetLevelDuration(level);

  // The timers fire after this call has returned, so the level, the flag and the callback are
  // captured by value.
  const auto spawn = [this, nextLevel, isOverFlow, onStartWave = std::move(onStartWave)] {
    SpawnWave(nextLevel, isOverFlow, onStartWave);
  };
  After(this, isFastWave ? kFastWaveDelay : duration, Clock::Game, [this, nextLevel, spawn] {
    EmergencyManager& alert = *EmergencyManager::Main();
    alert.Show(LevelDesigner::Instance().CheckIsBossLevel(nextLevel));
    After(this, alert.EmergencyDuration(), Clock::Real, spawn);
  });
}

void WaveManager::CheckNextWave() {
  if (DataManager::Main()->currentWaveLevel->Value() <= 0) return;
  // Butcher holds up the next wave but not the banner, since CheckComplete asks for Battle alone.
  if (IsAnyIn(Enemy::Mode::Battle) || IsAnyIn(Enemy::Mode::Butcher)) return;
  // With the default border of 5, five items of food let the wave start and six hold it back.
  if (EnemyManager::Main()->GetActiveFoodCount() <= waveFoodBorder) WaveLevelUp(nullptr, false);
}

void WaveManager::CheckComplete() {
  if (!IsAnyIn(Enemy::Mode::Battle)) ShowComplete();
}

void WaveManager::ShowComplete() {
  CompleteManager::Main()->Show(LevelViewer::Level());
  OnWaveClearOneShot.RunOnce();
}

void WaveManager::Focus(bool isLeft, const Action& waitAction, const Action& focusAction, const Action& exitAction) {
  (isLeft ? leftCamera : rightCamera)->FocusOrRun(waitAction, focusAction, exitAction);
}

void WaveManager::InitEnemies(const EnemyList& wave) {
  for (const auto& enemy : wave) enemy->Init([this] { CheckComplete(); }, kWaveMapSize);
}

void WaveManager::SaveWaveEnemies() const {
  std::string names;
  for (const auto& enemy : *waveEnemies) {
    // Emptied enemies are left out, so a restart does not bring them back.
    if (enemy->BeginMode() != Enemy::Mode::Disable) names += enemy->Object().Name() + '\n';
  }
  SetWaveEnemiesSaveData(names);
}

void WaveManager::LoadWaveEnemies() {
  const std::string names = WaveEnemiesSaveData();
  for (const std::string_view name : engine::Split(names, '\n')) RestoreEnemy(name);
  // Must follow the restoring: it spares only the keys of enemies in the list, and with the list
  // still empty it would delete the saved values of the whole wave.
  DeleteKeysOfLostEnemies();
  InitEnemies(*waveEnemies);
  WantedManager::Main()->Show(waveEnemies, false);
}

void WaveManager::SaveDelete() {
  for (const auto& enemy : *waveEnemies) enemy->ClearSaveData();
  SetWaveEnemiesSaveData("");
}

std::string WaveManager::WaveEnemiesSaveData() { return engine::Prefs().GetString(WaveEnemiesKey); }

void WaveManager::SetWaveEnemiesSaveData(std::string_view names) { engine::Prefs().SetString(WaveEnemiesKey, names); }

void WaveManager::CheckNextWaveSoon() {
  // A burst of box changes leads to one check, because no other is set up while one is pending.
  if (!DoNextWave) DoNextWave = After(this, kCheckDelay, Clock::Real, [this] { CheckNextWave(); });
}

void WaveManager::SpawnWave(int nextLevel, bool isOverFlow, const Action& onStartWave) {
  // Has to come before AddWaveEnemy, which fills the same list that this empties.
  RetireWave();
  const DataManager& data = *DataManager::Main();
  data.currentWaveLevel->SetValue(nextLevel);
  if (isOverFlow) data.overFlowLevel->Increment();

  const EnemyList wave = LevelDesigner::Instance().CreateNewWaveEnemies(nextLevel, isOverFlow);
  const bool isLeft = LevelDesigner::GetSpawnLR(nextLevel);
  int distance = Enemy::MaxSpawnRange;
  for (const auto& enemy : wave) {
    // The first enemy arrives nearest the middle and each later one 2 further out. On the left
    // that is -MaxSpawnRange, then -(MaxSpawnRange + 2).
    enemy->Spawn(isLeft ? -distance : distance, Enemy::Mode::Battle);
    distance += kEnemySpacing;
  }
  InitEnemies(wave);
  for (const auto& enemy : wave) AddWaveEnemy(*enemy);
  // Reads waveEnemies, so it has to wait until the new enemies are in the list.
  SaveWaveEnemies();

  const auto hideAlert = [] { EmergencyManager::Main()->Hide(); };
  Focus(isLeft, onStartWave, hideAlert, [this] {
    WantedManager::Main()->Show(waveEnemies, true);
    isBeginFocusAnimation = false;
  });
}

/// Empties the wave list. Every emptied enemy of any wave so far leaves the scene and the save.
void WaveManager::RetireWave() {
  leftovers.insert(leftovers.end(), waveEnemies->begin(), waveEnemies->end());
  waveEnemies->clear();
  // The exchange moves the old entries out, so the loop can push the remaining ones back into
  // leftovers without changing the list that it walks.
  for (const auto& enemy : std::exchange(leftovers, {})) {
    if (enemy->BeginMode() == Enemy::Mode::Disable) {
      enemy->ClearSaveData();
      enemy->Object().Destroy();
    } else {
      leftovers.push_back(enemy);
    }
  }
}

void WaveManager::RestoreEnemy(std::string_view name) {
  // Text without a leading number, a name already in the wave and any name beyond the largest wave
  // are dropped silently.
  const std::optional<int> number = TemplateNumber(name);
  // Two enemies of one name would share their saved values.
  if (!number || IsInWave(name) || std::ssize(*waveEnemies) >= LevelDesigner::kLargestWave) return;

  const LevelDesigner& design = LevelDesigner::Instance();
  // The number picks a template, so with 8 of them 0 to 7 pass, while -1 and 8 are logged and left
  // out.
  if (*number < 0 || *number >= design.EnemyPrefabCount()) {
    engine::LogWarning("The saved enemy '{:.60}' is of no known kind and is left out", name);
    return;
  }
  Enemy& enemy = design.CreateWaveEnemy(*number, std::string(name));
  enemy.LoadPoint();
  AddWaveEnemy(enemy);
}

/// Leftovers are not restored, so after a restart nobody else would ever clear what they saved.
void WaveManager::DeleteKeysOfLostEnemies() const {
  for (const engine::PrefRow& row : engine::Prefs().Rows()) {
    const std::string_view owner = Before(row.key, '/');
    // A key belongs to a wave enemy when the part before its slash has a number before the first
    // underscore and contains kWaveMark. Other preferences are left alone.
    const bool isWaveEnemy = TemplateNumber(owner) && owner.find(LevelDesigner::kWaveMark) != std::string_view::npos;
    if (isWaveEnemy && !IsInWave(owner)) engine::Prefs().DeleteKey(row.key);
  }
}

bool WaveManager::IsInWave(std::string_view name) const {
  return std::any_of(waveEnemies->begin(), waveEnemies->end(),
                     [name](const auto& enemy) { return enemy->Object().Name() == name; });
}

// False for an empty wave, so CheckNextWave then goes on to the food and CheckComplete shows the
// banner. Leftovers are not asked, so an unbutchered body of an earlier wave does not count here.
bool WaveManager::IsAnyIn(Enemy::Mode mode) const {
  return std::any_of(waveEnemies->begin(), waveEnemies->end(),
                     [mode](const auto& enemy) { return enemy->BeginMode() == mode; });
}

}  // namespace game
