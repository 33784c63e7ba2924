/*
 * Loads the design data once and answers lookups by item, upgrade step and kind of ant. Instance()
 * keeps the loaded asset in a shared cache. Describe() reads the plain fields, then has the
 * upgrade sheet compiled into one line of steps and prices per kind of ant, and reports a
 * malformed sheet through Fail.
 */
#include "game/design/level_designer.h"

#include "engine/content/asset.h"

namespace game {
namespace {

constexpr int kHitPointsOfUnknownKind = 10;

template <class T>
const engine::Prefab<T> kNoPrefab;

}  // namespace

LevelDesigner& LevelDesigner::Instance() {
  struct Cache {
    LevelDesigner* _instance = &engine::LoadAsset<LevelDesigner>(ScriptablePath);
  };
  return *Shared<Cache>()._instance;
}

void LevelDesigner::Describe(engine::Fields& fields) {
  fields.Optional("speedUpBuffTime", speedUpBuffTime);
  fields.Optional("antHPPlayer", antHPPlayer);
  fields.Optional("antHPWorker", antHPWorker);
  fields.Optional("antHPBattle", antHPBattle);
  fields.Optional("antHPSheff", antHPSheff);
  fields.Required("upgradeCode", upgradeCode);
  // Has to come after upgradeCode is read, since it walks that sheet's rows.
  CompileUpgrades(fields);
  DescribeTemplates(fields);
}

const engine::Prefab<Item>& LevelDesigner::GetItemPrefab(ItemType type) const {
  switch (type) {
    case ItemType::Sand:
      return sandPrefab;
    case ItemType::Food:
      return foodPrefab;
    case ItemType::Egg:
      return eggPrefab;
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new item type lacks a case.
  return kNoPrefab<Item>;
}

const engine::Prefab<UpgradePanel>& LevelDesigner::GetUpgradePanelPrefab(UpgradeType type) const {
  switch (type) {
    case UpgradeType::HitPoint:
      return ugPanelHP;
    case UpgradeType::Attack:
      return ugPanelAttack;
    case UpgradeType::ItemStock:
      return ugPanelItemStock;
    case UpgradeType::WorkSpeed:
      return ugPanelWorkSpeed;
    case UpgradeType::MoveSpeed:
      return ugPanelMoveSpeed;
    case UpgradeType::Eof:
      return ugPanelEof;
  }
  return kNoPrefab<UpgradePanel>;
}

int LevelDesigner::GetAntDefaultHP(WorkerType type) const {
  switch (type) {
    case WorkerType::Player:
      return antHPPlayer;
    case WorkerType::Work:
      return antHPWorker;
    case WorkerType::Battle:
      return antHPBattle;
    case WorkerType::Sheff:
      return antHPSheff;
  }
  return kHitPointsOfUnknownKind;
}

Sheet::Cells LevelDesigner::SheetToList(std::string_view code, bool flipFlag) {
  Sheet::Cells rows = Sheet::SplitCells(code);
  if (!flipFlag) return rows;
  Sheet::Cells columns;
  for (const std::vector<std::string>& row : rows) {
    // Grows to the widest row so far. Short rows leave no gap: the rows (a) and (b, c) give the
    // columns (a, b) and (c), so a place in a column need not match the row number.
    if (columns.size() < row.size()) columns.resize(row.size());
    for (std::size_t column = 0; column < row.size(); ++column) columns[column].push_back(row[column]);
  }
  return columns;
}

/// Each kind has two columns, a step and its price, which run down to the line's `Eof`.
void LevelDesigner::CompileUpgrades(const engine::Fields& fields) {
  // Steps are in columns 0, 2, 4 and 6, and each price is one to the right. The names below must
  // follow the order of WorkerType, because GetUpgradeInfo() uses it as the index.
  int column = 0;
  for (const char* antName : {"Player", "Worker", "Battle", "Sheff"}) {
    // The reference holds only until the next emplace_back, which may move the lines, so each
    // round takes a new one.
    UpgradeInfo& line = upgradeInfos.emplace_back(antName);
    const auto isClosed = [&] { return !line.levelUpQueue.empty() && line.levelUpQueue.back() == UpgradeType::Eof; };
    for (const Sheet::Row& row : upgradeCode.Rows()) {
      if (isClosed()) {
        // Lines may differ in length, so empty cells below an Eof are fine. The size is tested
        // first because a row may be too short to have this column.
        if (column < row.Size() && !row.Read<std::string>(column).empty()) row.Fail("a step follows its line's Eof");
        continue;
      }
      line.levelUpQueue.push_back(row.Read<UpgradeType>(column));
      // Every step gets a price in the same pass, Eof included, so the two queues grow together.
      line.expQueue.push_back(row.Read<int>(column + 1));
      if (line.expQueue.back() < 0) row.Fail("a price is negative");
    }
    // A sheet without rows ends up here too, since its line never receives an Eof.
    if (!isClosed()) fields.Fail(fmt::format("the upgrade line of {} does not end in Eof", antName));
    column += 2;
  }
}

}  // namespace game
