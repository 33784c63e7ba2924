/*
 * Runs the debug automation frame by frame. Main() returns the shared instance, or makes one and
 * has Init() fill its lists of unlock areas and ant slots; Update() then runs the steps whose
 * flags are set. The steps work on the ordinary game objects: the player's box and movement, the
 * queen's box, the areas' sand and the slots' levels.
 */
#include "game/debug/debug_instance.h"

#include <algorithm>

#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/queen.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_distributor.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/level_value.h"
#include "game/foundation/pool_manager.h"
#include "game/unlocks/unlock_area.h"

namespace game {
namespace {

struct Cache {
  Handle<DebugInstance> _main;
};

}  // namespace

Handle<DebugInstance> DebugInstance::Main() {
  Handle<DebugInstance>& main = Shared<Cache>()._main;
  if (!main) {
    main = &Scenes().Create("DebugInstance").Add<DebugInstance>();
    main->Init();
  }
  return main;
}

void DebugInstance::SetMain(DebugInstance* instance) { Shared<Cache>()._main = instance; }

void DebugInstance::Update() {
  if (IsAutoPlay) DebugAutoPlay();
  if (_debugFlagRoom) DebugAutoUnlockRoom();
  if (_debugFlagAnt) DebugAutoUnlockAnt();
  if (DebugAutoStockFood) StockFood();
}

void DebugInstance::Init() {
  if (_isInitialized) return;
  _isInitialized = true;
  unlockAreas = Scenes().FindAll<UnlockArea>();
  // Stable, so areas that share an unlock step keep the order in which the scene search returned
  // them.
  std::stable_sort(unlockAreas.begin(), unlockAreas.end(),
                   [](const auto& left, const auto& right) { return left->UnlockStep() < right->UnlockStep(); });
  ais = Scenes().FindAll<AIAntPack>();
}

void DebugInstance::SetDebugAutoRoom(bool flag) {
  _debugFlagRoom = flag;
  Init();
}

void DebugInstance::SetDebugAutoAnt(bool flag) {
  _debugFlagAnt = flag;
  Init();
}

void DebugInstance::DebugAutoPlay() {
  Player& player = *Player::Main();
  // An egg in hand comes first: the queen's box is looked at only when the player carries none.
  if (player.MyBox().FindItem(ItemType::Egg)) {
    for (const AIAntPack* slot : AntsManager::Main()->AllAntPacks()) {
      const ItemSweeper& station = slot->EggSweeper();
      if (station.Object().IsActiveInHierarchy()) player.NavMove(station.WorkSpace().Position());
    }
  } else if (const Queen& queen = *Queen::Main(); queen.MyBox().FindAnyItem()) {
    player.NavMove(queen.EggDistributor().MyWorkSpace().Position());
  }
}

void DebugInstance::DebugAutoUnlockRoom() {
  for (UnlockArea* area : unlockAreas) {
    if (area->IsComingSoon() || area->IsCompletedMode() || !InputManager::Main()->IsActive()) continue;
    if (area->UnlockMode() == UnlockArea::Mode::Ready && area->Object().IsActiveInHierarchy()) {
      area->SetStackSandCount(0);
    }
  }
}

void DebugInstance::DebugAutoUnlockAnt() {
  // Level 0 marks an empty slot. With levels 2, 0, 0 the second slot is chosen, and the third has
  // to wait for a later call.
  const auto empty = std::find_if(ais.begin(), ais.end(), [](const auto& slot) { return slot->Level().Value() == 0; });
  if (empty == ais.end()) return;
  Queen& queen = *Queen::Main();
  if (!queen.MyBox().FindAnyItem()) queen.DebugLevelUp();
  // The level goes up only if an egg could really be taken out, so a queen who has none costs
  // nothing and gives nothing.
  if (SpendQueensEgg()) (*empty)->Level().Increment();
}

bool DebugInstance::SpendQueensEgg() {
  // The egg leaves the box before it goes to the pool, so the box does not hold on to a pooled
  // item.
  Item* egg = Queen::Main()->MyBox().DequeueAnyItem();
  if (egg != nullptr) PoolManager::RePool(*egg);
  return egg != nullptr;
}

void DebugInstance::StockFood() {
  ItemBox& carried = Player::Main()->MyBox();
  ItemBox* store = AntsManager::Main()->FoodBox();
  // Checked before the dequeue, so no food leaves the store while the player has no room for it.
  // At most one piece moves per call.
  if (carried.IsMax() || store == nullptr) return;
  if (Item* food = store->DequeueItem(ItemType::Food)) carried.Enqueue(*food);
}

}  // namespace game
