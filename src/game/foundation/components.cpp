#include "game/foundation/components.h"

#include "engine/content/registry.h"
#include "game/foundation/bill_board.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/level_value.h"

namespace game {

void RegisterFoundation(engine::Registry& registry) {
  registry.Add<BillBoard>("BillBoard");
  registry.Add<DataManager>("DataManager");
  registry.Add<LevelValue>("LevelValue");
}

}  // namespace game
