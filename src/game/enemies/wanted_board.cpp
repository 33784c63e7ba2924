/*
 * Switches a poster between its normal and boss layouts, and keeps the kind and count for later
 * queries.
 */
#include "game/enemies/wanted_board.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void WantedBoard::Describe(engine::Fields& fields) {
  fields.Required("normalObject", normalObject);
  fields.Required("imgEnemyNormal", imgEnemyNormal);
  fields.Required("bossObject", bossObject);
  fields.Required("imgEnemyBoss", imgEnemyBoss);
  fields.Required("tmpCount", tmpCount);
}

// Only the layout that is shown gets the icon. The other may hold an old one, which the call that
// brings it back replaces.
void WantedBoard::SetState(const engine::Icon& icon, int enemyCount, bool isBossFlag) {
  normalObject->SetActive(!isBossFlag);
  bossObject->SetActive(isBossFlag);
  (isBossFlag ? imgEnemyBoss : imgEnemyNormal)->SetIcon(icon);
  tmpCount->SetText(std::to_string(enemyCount));
  isBoss = isBossFlag;
  count = enemyCount;
}

}  // namespace game
