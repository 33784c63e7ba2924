#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/prefab.h"
#include "engine/ui/icon.h"
#include "game/design/item_type.h"
#include "game/design/sheet.h"
#include "game/design/upgrade_info.h"
#include "game/design/worker_type.h"

namespace game {

class Enemy;
class Item;
class UpgradePanel;
class WantedBoard;

/// The game's design data: `content/assets/LevelDesigner.yaml` and the sheets it names. It is loaded on first use
/// and never changes. All that concerns the classes of its templates is in level_designer_templates.cpp.
class LevelDesigner {
 public:
  using UpgradeType = game::UpgradeType;
  using UpgradeInfo = game::UpgradeInfo;

  /// One row of the wave table.
  struct WaveState {
    /// The wait, in seconds, before the wave's enemies appear.
    float startDuration = 1;
    /// How many enemies of each template the wave brings.
    std::vector<int> enemySpawnCounts;
  };

  static constexpr std::string_view kFolder = "assets";
  static constexpr const char* ScriptablePath = "LevelDesigner";
  /// The most enemies in one wave, and the most food in one enemy: what the surface and a heap have room for.
  static constexpr int kLargestWave = 5;
  static constexpr int kMostFood = 72;
  /// Follows the template's number in the name of every wave enemy.
  static constexpr std::string_view kWaveMark = "_Wave_";

  static LevelDesigner& Instance();

  void Describe(engine::Fields& fields);

  /// An empty template for a number that names no item, or no kind of step.
  const engine::Prefab<Item>& GetItemPrefab(ItemType type) const;
  const engine::Prefab<UpgradePanel>& GetUpgradePanelPrefab(UpgradeType type) const;

  float GetSpeedUpBuffTime() const { return speedUpBuffTime; }
  int GetAntDefaultHP(WorkerType type) const;
  UpgradeInfo& GetUpgradeInfo(WorkerType workerType) { return upgradeInfos.at(static_cast<std::size_t>(workerType)); }

  // Waves. Level L plays row L - 1, and a level outside the table reads the nearest row.

  int MaxWave() const { return static_cast<int>(waveStates.size()); }
  /// `waveLevel` kept between 0 and the table's length; `isOverFlow` tells whether it lay beyond.
  int ClampWaveLevel(int waveLevel, bool& isOverFlow) const;
  /// The wait before the wave that follows `waveLevel`.
  float GetLevelDuration(int waveLevel) const;
  bool CheckIsBossLevel(int waveLevel) const;
  /// True when the wave of this level comes from the left.
  static bool GetSpawnLR(int currentLevel) { return currentLevel % 2 == 0; }

  int EnemyPrefabCount() const { return static_cast<int>(enemyPrefabs.size()); }
  static bool IsBossIndex(int enemyPrefabIndex) { return enemyPrefabIndex % 2 == 1; }
  const engine::Prefab<Enemy>& GetEnemyPrefab(int index) const { return enemyPrefabs.at(index); }
  /// The enemies of a wave, switched off, under names that no other wave has.
  std::vector<Handle<Enemy>> CreateNewWaveEnemies(int waveLevel, bool overFlowFlag) const;
  /// A clone that is switched off, and saves under `enemyName`.
  Enemy& CreateWaveEnemy(int enemyPrefabIndex, std::string enemyName) const;
  /// The icon of the enemies of a template.
  const engine::Icon& EnemyIcon(int enemyPrefabIndex) const { return imgEnemyIcons.at(enemyPrefabIndex); }
  /// A poster from the pool for `count` enemies like this one.
  WantedBoard& CreateWantedBoard(const Enemy& enemy, int count) const;

  /// The rows of a tab-separated text or, with `flipFlag`, its columns. Short rows are not padded.
  static Sheet::Cells SheetToList(std::string_view code, bool flipFlag);

 private:
  void DescribeTemplates(engine::Fields& fields);
  void CompileUpgrades(const engine::Fields& fields);
  void CompileWaveCode(const engine::Fields& fields);
  void CompileEnemyState(const engine::Fields& fields);
  const WaveState& WaveRow(int index) const;

  float speedUpBuffTime = 180;
  int antHPPlayer = 100;
  int antHPWorker = 10;
  int antHPBattle = 50;
  int antHPSheff = 100;

  engine::Prefab<Item> foodPrefab;
  engine::Prefab<Item> sandPrefab;
  engine::Prefab<Item> eggPrefab;

  engine::Prefab<UpgradePanel> ugPanelEof;
  engine::Prefab<UpgradePanel> ugPanelHP;
  engine::Prefab<UpgradePanel> ugPanelAttack;
  engine::Prefab<UpgradePanel> ugPanelItemStock;
  engine::Prefab<UpgradePanel> ugPanelWorkSpeed;
  engine::Prefab<UpgradePanel> ugPanelMoveSpeed;

  engine::Prefab<WantedBoard> wantedBoardPrefab;
  std::vector<engine::Icon> enemyTypeIcons;
  /// One icon for each enemy template.
  std::vector<engine::Icon> imgEnemyIcons;
  /// Each kind of insect is followed by its boss.
  std::vector<engine::Prefab<Enemy>> enemyPrefabs;
  std::vector<WaveState> waveStates;
  Sheet waveCode;
  Sheet enemyCode;

  /// One line for each kind of ant, in the order of WorkerType.
  std::vector<UpgradeInfo> upgradeInfos;
  Sheet upgradeCode;
};

}  // namespace game
