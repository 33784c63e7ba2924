// The one place where the design data knows the classes it holds templates of, which stand on higher floors.

#include "game/design/level_designer.h"

#include "game/colony/items/item.h"
#include "game/enemies/enemy.h"
#include "game/enemies/wanted_board.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/pool_manager.h"
#include "game/upgrades/upgrade_panel.h"

namespace game {

// The two compile steps stand last because they work on what the calls above have read: the
// templates, the enemy sheet and the wave sheet.
void LevelDesigner::DescribeTemplates(engine::Fields& fields) {
  fields.Required("foodPrefab", foodPrefab);
  fields.Required("sandPrefab", sandPrefab);
  fields.Required("eggPrefab", eggPrefab);

  fields.Required("ugPanelEof", ugPanelEof);
  fields.Required("ugPanelHP", ugPanelHP);
  fields.Required("ugPanelAttack", ugPanelAttack);
  fields.Required("ugPanelItemStock", ugPanelItemStock);
  fields.Required("ugPanelWorkSpeed", ugPanelWorkSpeed);
  fields.Required("ugPanelMoveSpeed", ugPanelMoveSpeed);

  fields.Required("wantedBoardPrefab", wantedBoardPrefab);
  fields.Optional("enemyTypeIcons", enemyTypeIcons);
  fields.Required("imgEnemyIcons", imgEnemyIcons);
  fields.Required("enemyPrefabs", enemyPrefabs);
  fields.Required("enemyCode", enemyCode);
  fields.Required("waveCode", waveCode);
  // CreateWantedBoard looks up an icon with the index of a template, so the two lists must be
  // equally long.
  if (imgEnemyIcons.size() != enemyPrefabs.size()) fields.Fail("each enemy template needs one icon");
  CompileEnemyState(fields);
  CompileWaveCode(fields);
}

/// One row for each template, in their order. The first column names it for the reader.
void LevelDesigner::CompileEnemyState(const engine::Fields& fields) {
  std::size_t index = 0;
  for (const Sheet::Row& row : enemyCode.Rows()) {
    // Tested before the index is used below. With 3 templates, the fourth row fails here and never
    // reaches `enemyPrefabs[3]`.
    if (index == enemyPrefabs.size()) row.Fail("there is no enemy template for this row");
    const auto vit = row.Read<int>(1);
    const auto str = row.Read<int>(2);
    const auto agi = row.Read<float>(3);
    const auto butcherWorkPoint = row.Read<int>(4);
    const auto foodCount = row.Read<int>(5);
    const auto speed = row.Read<float>(6);
    if (vit < 1) row.Fail("an enemy needs hit points");
    if (str < 0 || agi < 0 || butcherWorkPoint < 0 || speed < 0) row.Fail("a figure is negative");
    if (foodCount < 1 || foodCount > kMostFood) row.Fail(fmt::format("an enemy yields 1 to {} food", kMostFood));
    // The figures are captured by copy, so the preset does not depend on the row or on these
    // locals whenever it runs.
    enemyPrefabs[index++].Preset(
        [=](Enemy& enemy) { enemy.PresetState(vit, str, agi, butcherWorkPoint, foodCount, speed); });
  }
  // After the loop `index` is both the number of rows and the first template left without one: 5
  // templates and 3 rows report template 3.
  if (index < enemyPrefabs.size()) fields.Fail(fmt::format("the enemy sheet has no row for template {}", index));
}

std::vector<Handle<Enemy>> LevelDesigner::CreateNewWaveEnemies(int waveLevel, bool overFlowFlag) const {
  // Levels count from 1 and rows from 0. Level 0 gives -1, which WaveRow raises to 0, so levels 0
  // and 1 bring the same enemies. The names below keep the index as it is before that clamp.
  const int rowIndex = engine::SaturatingSubtract(waveLevel, 1);
  const std::string ending = overFlowFlag ? fmt::format("_over{}", DataManager::Main()->overFlowLevel->Value()) : "";
  const std::vector<int>& counts = WaveRow(rowIndex).enemySpawnCounts;
  std::vector<Handle<Enemy>> wave;
  for (int kind = 0; kind < std::ssize(counts); ++kind) {
    for (int i = 0; i < counts[kind]; ++i) {
      // The kind, the row, the running number and the ending keep the names within a wave
      // distinct. The second enemy of kind 2 at level 5 with an overflow level of 3 is "2", the
      // wave mark, then "4_Enemy_1_over3".
      wave.emplace_back(&CreateWaveEnemy(kind, fmt::format("{}{}{}_Enemy_{}{}", kind, kWaveMark, rowIndex, i, ending)));
    }
  }
  return wave;
}

Enemy& LevelDesigner::CreateWaveEnemy(int enemyPrefabIndex, std::string enemyName) const {
  Enemy& enemy = GetEnemyPrefab(enemyPrefabIndex).Instantiate();
  // Must come before AutoPathInit, which takes the storage keys from the hierarchy as it stands at
  // that moment.
  enemy.Object().SetName(std::move(enemyName));
  enemy.SetPrefabIndex(enemyPrefabIndex);
  enemy.AutoPathInit();
  return enemy;
}

WantedBoard& LevelDesigner::CreateWantedBoard(const Enemy& enemy, int count) const {
  WantedBoard& board = *PoolManager::InstantiateObject(wantedBoardPrefab, true);
  board.Object().SetActive(true);
  board.SetState(imgEnemyIcons.at(enemy.PrefabIndex()), count, enemy.IsBoss());
  return board;
}

}  // namespace game
