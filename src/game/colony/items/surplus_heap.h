#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class ItemBox;

/// Shows the surplus of an unlimited box, which has no objects, as a heap that grows piece by piece.
class SurplusHeap final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;

 private:
  void ShowSurplus();

  engine::Handle<ItemBox> box;
  std::vector<engine::Handle<engine::SceneObject>> pieces;
  int itemsPerPiece = 1;
};

}  // namespace game
