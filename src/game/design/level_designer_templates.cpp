// The one place where the design data knows the classes it holds templates of, which stand on higher floors.

#include "game/design/level_designer.h"

#include "game/colony/items/item.h"
#include "game/upgrades/upgrade_panel.h"

namespace game {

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

  // Enemies and their wanted boards.
}

}  // namespace game
