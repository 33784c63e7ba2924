#pragma once

#include "engine/content/prefab.h"
#include "engine/scene/component.h"

namespace game {

class Item;
class ItemBox;

/// Puts a new item into a box when an authored event asks for one.
class ItemEmitter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;

  /// A full box gets nothing.
  void EmitItem(ItemBox& box);

 private:
  engine::Prefab<Item> itemPrefab;
};

}  // namespace game
