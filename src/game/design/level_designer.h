#pragma once

#include <string_view>
#include <vector>

#include "engine/content/prefab.h"
#include "game/design/item_type.h"
#include "game/design/sheet.h"
#include "game/design/upgrade_info.h"
#include "game/design/worker_type.h"

namespace game {

class Item;
class UpgradePanel;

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

  static LevelDesigner& Instance();

  void Describe(engine::Fields& fields);

  /// An empty template for a number that names no item, or no kind of step.
  const engine::Prefab<Item>& GetItemPrefab(ItemType type) const;
  const engine::Prefab<UpgradePanel>& GetUpgradePanelPrefab(UpgradeType type) const;

  float GetSpeedUpBuffTime() const { return speedUpBuffTime; }
  int GetAntDefaultHP(WorkerType type) const;
  UpgradeInfo& GetUpgradeInfo(WorkerType workerType) { return upgradeInfos.at(static_cast<std::size_t>(workerType)); }

  /// The rows of a tab-separated text or, with `flipFlag`, its columns. Short rows are not padded.
  static Sheet::Cells SheetToList(std::string_view code, bool flipFlag);

 private:
  void DescribeTemplates(engine::Fields& fields);
  void CompileUpgrades(const engine::Fields& fields);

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

  std::vector<WaveState> waveStates;

  /// One line for each kind of ant, in the order of WorkerType.
  std::vector<UpgradeInfo> upgradeInfos;
  Sheet upgradeCode;
};

}  // namespace game
