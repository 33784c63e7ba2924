#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/colony/items/item.h"

namespace engine {
class Label;
}

namespace game {

/// An ordered stack of items, each the child of one stock point. A limited box holds one item for each point; an
/// unlimited one keeps its surplus as saved counts, without objects.
///
/// The content is a text of one digit for each stocked item, saved under the box's path, and it decides whether the
/// box is full even before `Init` has restored the items.
class ItemBox final : public engine::Component {
 public:
  static constexpr int kOrder = 5000;
  /// The content's storage key is the box's path and this.
  static constexpr std::string_view kContentSuffix = "Item";

  void Describe(engine::Fields& fields) override;
  /// A box without an authored path is saved under its place in the hierarchy.
  void Import() override;
  void Check(engine::Claims& claims) override;
  void FirstFrame() override { Init(); }

  /// Restores the saved items and raises the change event. Only the first call does anything.
  void Init();

  /// A full box leaves the item where it is: test `IsMax` before taking one from its source.
  void Enqueue(Item& item);
  /// Surplus first, then the last item of the type that has landed. It comes out without a parent.
  Item* DequeueItem(ItemType type);
  /// Sand, else food, else an egg.
  Item* DequeueAnyItem();

  /// Counts stocked items, those still jumping in included, but no surplus.
  bool FindItem(ItemType type) const;
  /// Counts the surplus of an unlimited box too.
  bool FindAnyItem() const;
  bool IsMax() const;

  int GetOverFlowItemCount(ItemType type) const;
  int GetAllOverFlowItemCount() const;
  bool FindAnyOverFlowItem() const { return GetAllOverFlowItemCount() > 0; }
  /// Neither adding nor taking surplus this way raises the change event.
  void AddOverFlowItem(ItemType type);
  void AddOverFlowItem(const Item& item) { AddOverFlowItem(item.Type()); }
  Item* DequeueOverFlowItem(ItemType type);

  /// Raises the change event.
  void OnChange();
  /// Adds stock points, each a step from the last, until there are `itemStock`. None is ever removed.
  void SetMaxItemCount(int itemStock, engine::Vec3 newPointLocalDirection);
  /// The items glide to the first points.
  void SortItemModel();

  /// Deletes the saved content. The surplus and the stocked items stay.
  void ClearSaveData();
  void UpdateMyPath();
  std::string Path() const;

  const std::vector<engine::Handle<Item>>& Items() const { return items; }
  int Capacity() const { return static_cast<int>(stockPoints.size()); }
  engine::SceneObject& StockPoint(int index) const { return *stockPoints.at(index); }
  bool IsNotLimit() const { return isNotLimit; }
  bool IsInitialized() const { return isInitialized; }
  const std::string& ContentKey() const { return contentKey; }
  std::string ItemSave() const;
  /// How many items of the type the saved content names. It needs no `Init`.
  int SavedCount(ItemType type) const;
  void SetItemSave(const std::string& content);

  engine::Event<ItemBox&> OnChangeValue;
  engine::Event<ItemBox&> OnChangeValueOneShot;

 private:
  void SetPath(std::string path);
  const std::string& OverFlowKey(ItemType type) const;
  std::string MendContent();
  bool Place(Item& item, bool isAnimated);
  void UpdateItemCount();

  std::vector<engine::Handle<engine::SceneObject>> stockPoints;
  std::string myPath;
  bool isNotLimit = false;
  bool isSave = true;
  bool isAutoSort = false;
  int loadingItemLevel = 0;
  bool isExtraView = false;
  engine::Handle<engine::Label> msgItemCounter;

  std::vector<engine::Handle<Item>> items;
  std::string _itemSave;
  bool isInitialized = false;
  std::string contentKey;
  std::array<std::string, kItemTypes.size()> overFlowKeys;
};

}  // namespace game
