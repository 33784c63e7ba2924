#pragma once

#include "engine/scene/component.h"

namespace game {

class ItemBox;

/// Packs the stock points of a carrier's box into layers of three, so that a great load is a bundle on its back and
/// no tower. It stands on the box's object, and changes nothing but where the items are seen.
class LoadPile final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;

 private:
  void Pack();

  engine::Handle<ItemBox> box;
  /// From the middle of a layer to each of its items.
  float radius = 0.1F;
  float layerHeight = 0.2F;
  float itemScale = 1;
  int packedPoints = 0;
};

}  // namespace game
