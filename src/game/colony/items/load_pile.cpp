#include "game/colony/items/load_pile.h"

#include <cmath>

#include "engine/content/fields.h"
#include "game/colony/items/item_box.h"

namespace game {
namespace {

constexpr int kItemsInALayer = 3;
constexpr float kDegreesApart = 360.0F / kItemsInALayer;

}  // namespace

void LoadPile::Describe(engine::Fields& fields) {
  fields.Sibling("box", box);
  fields.Optional("radius", radius);
  fields.Optional("layerHeight", layerHeight);
  fields.Optional("itemScale", itemScale);
}

void LoadPile::Wake() {
  box->OnChangeValue.Add(this, [this](ItemBox&) { Pack(); });
  Pack();
}

void LoadPile::Pack() {
  for (; packedPoints < box->Capacity(); ++packedPoints) {
    const int layer = packedPoints / kItemsInALayer;
    // Each layer lies in the hollows of the one below.
    const float angle =
        glm::radians(kDegreesApart * (static_cast<float>(packedPoints) + static_cast<float>(layer) / 2));
    engine::SceneObject& point = box->StockPoint(packedPoints);
    point.SetLocalScale(engine::Vec3(itemScale));
    point.SetLocalPosition(
        {radius * std::sin(angle), layerHeight * static_cast<float>(layer), radius * std::cos(angle)});
  }
}

}  // namespace game
