/*
 * Takes an item from the pool, switches it on at the emitter's place and enqueues it in the given
 * box.
 */
#include "game/colony/items/item_emitter.h"

#include "game/colony/items/item_box.h"
#include "game/foundation/pool_manager.h"

namespace game {

void ItemEmitter::Describe(engine::Fields& fields) { fields.Required("itemPrefab", itemPrefab); }

void ItemEmitter::Expose(engine::Actions& actions) {
  actions.AddWith<Handle<ItemBox>>("EmitItem", [this](Handle<ItemBox> box) { EmitItem(*box); });
}

void ItemEmitter::EmitItem(ItemBox& box) {
  // Tested first, since a full box would leave the new item lying here.
  if (box.IsMax()) return;
  Item& item = *PoolManager::InstantiateObject(itemPrefab, true);
  item.Object().SetActive(true);
  item.Object().SetPosition(Position());
  box.Enqueue(item);
}

}  // namespace game
