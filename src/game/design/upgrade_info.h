#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The kind of one upgrade step. `Eof` closes a line and is never bought.
enum class UpgradeType { HitPoint, Attack, ItemStock, WorkSpeed, MoveSpeed, Eof };
constexpr std::string_view NamesOf(UpgradeType) { return "HitPoint Attack ItemStock WorkSpeed MoveSpeed Eof"; }

/// One ant kind's upgrade line, and how much of it has been bought.
class UpgradeInfo {
 public:
  /// How many steps of each kind are bought, and whether the line offers that kind at all.
  struct BuffStates {
    int hp = 0;
    int attack = 0;
    int itemStock = 0;
    int workSpeed = 0;
    int moveSpeed = 0;
    bool isHaveHPBuff = false;
    bool isHaveAttackBuff = false;
    bool isHaveItemStockBuff = false;
    bool isHaveWorkBuff = false;
    bool isHaveSpeedBuff = false;
  };

  explicit UpgradeInfo(std::string antName) : antName(std::move(antName)) {}

  /// The number of steps that can be bought.
  int MaxLevel() const { return static_cast<int>(levelUpQueue.size()) - 1; }

  /// The number of steps bought. A saved level outside the line reads as the nearest valid one.
  int BeginUpgradeLevel() const;
  void SetBeginUpgradeLevel(int value);

  /// The price in gems of the step that follows `beginLevel`.
  int GetNeedExp(int beginLevel) const;
  BuffStates GetBuffStates() const;

  /// Names the kind's tab, and begins its storage key.
  std::string antName;
  /// The steps in buying order, ending in `Eof`, and the price of each.
  std::vector<UpgradeType> levelUpQueue;
  std::vector<int> expQueue;

 private:
  static constexpr int kNotRead = -1;

  std::string SaveKey() const { return antName + "_UpgradeSaveData"; }

  mutable int _beginUpgradeLevel = kNotRead;
};

}  // namespace game
