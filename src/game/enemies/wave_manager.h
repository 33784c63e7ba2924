#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/enemies/enemy.h"

namespace game {

class FocusCamera;

/// Runs the waves. The next one is due when this one is butchered and little food is left lying about; it starts
/// with a wait, an alert, the enemies' arrival and a cut-away to them.
///
/// The save holds the level and the names of the current wave's enemies, which keep the rest under those names. Both
/// change in the frame of the arrival, so a start that is cut short before it has left no trace, and begins again at
/// the next change of an enemy's box.
class WaveManager final : public engine::Component, public engine::SceneSingleton<WaveManager> {
 public:
  static constexpr int kOrder = -2500;
  static constexpr std::string_view WaveEnemiesKey = "WaveEnemySaves";

  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void FirstFrame() override { InitEnemies(*waveEnemies); }

  /// Starts the next wave, unless a start is under way. `onStartWave` runs when the cut-away's camera comes on.
  void WaveLevelUp(Action onStartWave, bool isFastWave);
  /// Starts the next wave if it is due. The first is the tutorial's to start.
  void CheckNextWave();
  /// Shows the banner when none of the wave is left to fight.
  void CheckComplete();
  void ShowComplete();
  /// Cuts away to one side. The callbacks run even when the camera is busy.
  void Focus(bool isLeft, const Action& waitAction, const Action& focusAction, const Action& exitAction);

  void InitEnemies(const EnemyList& wave);
  void AddWaveEnemy(Enemy& enemy) { waveEnemies->emplace_back(&enemy); }
  /// The current wave, in the order of creation.
  const EnemyList& WaveEnemies() const { return *waveEnemies; }
  /// A wave start is under way.
  bool IsBeginFocusAnimation() const { return isBeginFocusAnimation; }

  void SaveWaveEnemies() const;
  void LoadWaveEnemies();
  /// Takes the current wave out of the save.
  void SaveDelete();
  /// The saved names, each followed by a line feed.
  static std::string WaveEnemiesSaveData();
  static void SetWaveEnemiesSaveData(std::string_view names);

  /// Runs after the next wave-complete banner.
  Event<> OnWaveClearOneShot;

 private:
  void CheckNextWaveSoon();
  void SpawnWave(int nextLevel, bool isOverFlow, const Action& onStartWave);
  void RetireWave();
  void RestoreEnemy(std::string_view name);
  void DeleteKeysOfLostEnemies() const;
  bool IsInWave(std::string_view name) const;
  bool IsAnyIn(Enemy::Mode mode) const;

  /// The wanted header follows this very list.
  std::shared_ptr<EnemyList> waveEnemies = std::make_shared<EnemyList>();
  /// Enemies of earlier waves that were not yet emptied when the next one came.
  EnemyList leftovers;
  /// The most food that may still lie about when the next wave starts.
  int waveFoodBorder = 5;
  Handle<FocusCamera> leftCamera;
  Handle<FocusCamera> rightCamera;
  bool isBeginFocusAnimation = false;
  Tween DoNextWave;
};

}  // namespace game
