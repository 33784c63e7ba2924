#include "game/colony/items/load_pile.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "game/colony/items/item.h"
#include "game/colony/items/item_box.h"

namespace game {
namespace {

constexpr int kItemsInALayer = 3;
constexpr float kDegreesApart = 360.0F / kItemsInALayer;
constexpr int kNothing = -1;
constexpr float kEggPerch = 0.5F;

/// The type of what stands on a point, if anything does.
int LoadOn(const engine::SceneObject& point) {
  for (const engine::SceneObject* child : point.Children()) {
    if (const Item* item = child->Get<Item>()) return static_cast<int>(item->Type());
  }
  return kNothing;
}

/// Lower goes lower in the pile; an egg is never below anything.
int Rank(int load) {
  switch (load) {
    case static_cast<int>(ItemType::Sand):
      return 0;
    case static_cast<int>(ItemType::Food):
      return 1;
    case kNothing:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

void LoadPile::Describe(engine::Fields& fields) {
  fields.Sibling("box", box);
  fields.Optional("radius", radius);
  fields.Optional("layerHeight", layerHeight);
  fields.Optional("itemScale", itemScale);
}

void LoadPile::Wake() {
  box->OnChangeValue.Add(this, [this](ItemBox&) { isChanged = true; });
  Pack();
}

void LoadPile::LateUpdate() {
  if (isChanged) Pack();
}

void LoadPile::Pack() {
  isChanged = false;
  std::vector<int> load(static_cast<std::size_t>(box->Capacity()));
  for (int point = 0; point < box->Capacity(); ++point) load[point] = LoadOn(box->StockPoint(point));
  if (load == packedLoad) return;
  packedLoad = load;

  // Places in the pile, from the bottom, in order of rank and then of the points.
  std::vector<int> order(load.size());
  for (int point = 0; point < std::ssize(order); ++point) order[point] = point;
  std::stable_sort(order.begin(), order.end(), [&](int one, int other) { return Rank(load[one]) < Rank(load[other]); });
  const auto isEgg = [&](int point) { return load[point] == static_cast<int>(ItemType::Egg); };
  const auto isBelowTheEggs = [](int held) { return held != kNothing && held != static_cast<int>(ItemType::Egg); };
  // The eggs stand above the layers of sand and food, or on the back itself.
  const auto underneath = static_cast<int>(std::count_if(load.begin(), load.end(), isBelowTheEggs));
  const int eggsLayer = (underneath + kItemsInALayer - 1) / kItemsInALayer;

  int eggs = 0;
  for (int place = 0; place < std::ssize(order); ++place) {
    engine::SceneObject& point = box->StockPoint(order[place]);
    point.SetLocalScale(engine::Vec3(itemScale));
    if (isEgg(order[place])) {
      // Perched half a layer up, so that it stands out above the far side of the layer beneath it too.
      point.SetLocalPosition({0, layerHeight * (static_cast<float>(eggsLayer + eggs) + kEggPerch), 0});
      ++eggs;
      continue;
    }
    const int layer = place / kItemsInALayer;
    // Each layer lies in the hollows of the one below.
    const float angle = glm::radians(kDegreesApart * (static_cast<float>(place) + static_cast<float>(layer) / 2));
    point.SetLocalPosition(
        {radius * std::sin(angle), layerHeight * static_cast<float>(layer), radius * std::cos(angle)});
  }
}

}  // namespace game
