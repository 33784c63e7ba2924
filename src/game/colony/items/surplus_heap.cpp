/*
 * Matches the pieces shown to the box's surplus, at waking and at each change event.
 */
#include "game/colony/items/surplus_heap.h"

#include "engine/content/fields.h"
#include "game/colony/items/item_box.h"

namespace game {

void SurplusHeap::Describe(engine::Fields& fields) {
  fields.Required("box", box);
  fields.Required("pieces", pieces);
  fields.Optional("itemsPerPiece", itemsPerPiece);
}

void SurplusHeap::Wake() {
  box->OnChangeValue.Add(this, [this](ItemBox&) { ShowSurplus(); });
  ShowSurplus();
}

void SurplusHeap::ShowSurplus() {
  const int surplus = box->GetAllOverFlowItemCount();
  int itemsBelow = 0;
  for (engine::SceneObject* piece : pieces) {
    // With 5 items for a piece, a surplus of 6 passes 0 and 5 but not 10, so two pieces show.
    piece->SetActive(surplus > itemsBelow);
    itemsBelow += itemsPerPiece;
  }
}

}  // namespace game
