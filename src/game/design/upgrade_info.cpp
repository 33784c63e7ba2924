/*
 * Keeps the bought level of one upgrade line in the preferences and derives prices and buffs from
 * it. The level is read from storage once and then held in memory, and a new value goes to both.
 */
#include "game/design/upgrade_info.h"

#include <algorithm>

#include "engine/prefs/prefs.h"

namespace game {

int UpgradeInfo::BeginUpgradeLevel() const {
  if (_beginUpgradeLevel == kNotRead) _beginUpgradeLevel = engine::Prefs().GetInt(SaveKey(), 0);
  return std::clamp(_beginUpgradeLevel, 0, MaxLevel());
}

void UpgradeInfo::SetBeginUpgradeLevel(int value) {
  _beginUpgradeLevel = value;
  engine::Prefs().SetInt(SaveKey(), value);
}

// The range includes MaxLevel(), the index of the closing `Eof`, so `expQueue` needs an entry
// there too.
int UpgradeInfo::GetNeedExp(int beginLevel) const { return expQueue[std::clamp(beginLevel, 0, MaxLevel())]; }

UpgradeInfo::BuffStates UpgradeInfo::GetBuffStates() const {
  const auto first = levelUpQueue.begin();
  const auto firstNotBought = first + BeginUpgradeLevel();
  // Counts only the steps before the bought level: for HitPoint, Attack, HitPoint, Eof at level 2,
  // one HitPoint is bought.
  const auto bought = [&](UpgradeType type) { return static_cast<int>(std::count(first, firstNotBought, type)); };
  const auto offers = [&](UpgradeType type) { return std::count(first, levelUpQueue.end(), type) > 0; };

  using enum UpgradeType;
  return {bought(HitPoint), bought(Attack), bought(ItemStock), bought(WorkSpeed), bought(MoveSpeed),
          offers(HitPoint), offers(Attack), offers(ItemStock), offers(WorkSpeed), offers(MoveSpeed)};
}

}  // namespace game
