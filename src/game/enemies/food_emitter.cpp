/*
 * Fills an enemy's box with pooled food, up to the configured count or until the box is full, and
 * then switches on the distributor.
 */
#include "game/enemies/food_emitter.h"

#include "game/colony/items/item.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_distributor.h"
#include "game/foundation/pool_manager.h"

namespace game {

void FoodEmitter::Describe(engine::Fields& fields) {
  fields.Optional("foodCount", foodCount);
  fields.Required("myBox", myBox);
  fields.Required("foodPrefab", foodPrefab);
  fields.Required("distributor", distributor);
}

void FoodEmitter::Check(engine::Claims& /*claims*/) {
  if (foodCount < 1) Reject("without food the body would never be emptied");
  // SetFoodCount does not repeat this check, so EmitFoods asks the box again before each item.
  if (foodCount > myBox->Capacity()) Reject("the box needs a stock point for each item of food");
}

void FoodEmitter::EmitFoods() {
  // A full box would leave the item lying in the scene for good.
  for (int i = 0; i < foodCount && !myBox->IsMax(); ++i) {
    Item& food = *PoolManager::InstantiateObject(foodPrefab, true);
    food.Object().SetActive(true);
    food.Object().SetPosition(Position());
    myBox->Enqueue(food);
  }
  // Comes after the loop, so the box already holds its food when the distributor comes on.
  distributor->Object().SetActive(true);
}

}  // namespace game
