// The one place where the design data knows the classes it holds templates of, which stand on higher floors.

#include "game/design/level_designer.h"

namespace game {

void LevelDesigner::DescribeTemplates([[maybe_unused]] engine::Fields& fields) {
  // foodPrefab, sandPrefab, eggPrefab

  // ugPanelEof, ugPanelHP, ugPanelAttack, ugPanelItemStock, ugPanelWorkSpeed, ugPanelMoveSpeed

  // Enemies and their wanted boards.
}

}  // namespace game
