#pragma once

#include "engine/content/prefab.h"
#include "game/colony/work/i_work.h"
#include "game/foundation/prelude.h"

namespace game {

class Item;
class ItemBox;
class ItemDistributor;

/// Owns the job of butchering an enemy: when that is done, it fills the enemy's box with food.
class FoodEmitter final : public engine::Component, public IWork {
 public:
  void Describe(engine::Fields& fields) override;
  void Check(engine::Claims& claims) override;

  void ICompleteAction(Worker& /*beginWorker*/) override { EmitFoods(); }
  void EmitFoods();

  void SetFoodCount(int count) { foodCount = count; }

 private:
  int foodCount = 30;
  Handle<ItemBox> myBox;
  engine::Prefab<Item> foodPrefab;
  Handle<ItemDistributor> distributor;
};

}  // namespace game
