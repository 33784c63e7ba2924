#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class ItemBox;

/// Packs the stock points of a carrier's box into layers of three, so that a great load is a bundle on its back and
/// no tower: sand below, food above it, and an egg alone on top, where no later load can cover it. It stands on the
/// box's object, and changes nothing but where the items are seen.
class LoadPile final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;
  /// A box that gives up an item sorts the rest only after it has told its listeners, so the pile is packed once a
  /// frame, from what its points hold by then.
  void LateUpdate() override;

 private:
  void Pack();

  engine::Handle<ItemBox> box;
  /// From the middle of a layer to each of its items.
  float radius = 0.1F;
  float layerHeight = 0.2F;
  float itemScale = 1;
  bool isChanged = true;
  /// What each point held when it was last packed: a type's number, or -1 for nothing.
  std::vector<int> packedLoad;
};

}  // namespace game
