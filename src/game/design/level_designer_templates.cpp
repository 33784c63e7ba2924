// The one place where the design data knows the classes it holds templates of, which stand on higher floors.

#include "game/design/level_designer.h"

#include "game/colony/items/item.h"

namespace game {

void LevelDesigner::DescribeTemplates(engine::Fields& fields) {
  fields.Required("foodPrefab", foodPrefab);
  fields.Required("sandPrefab", sandPrefab);
  fields.Required("eggPrefab", eggPrefab);

  // ugPanelEof, ugPanelHP, ugPanelAttack, ugPanelItemStock, ugPanelWorkSpeed, ugPanelMoveSpeed

  // Enemies and their wanted boards.
}

}  // namespace game
