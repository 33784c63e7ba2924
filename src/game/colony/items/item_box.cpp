/*
 * Holds items on stock points and mirrors them in a string with one digit per stocked item, kept
 * in the preferences or, for an unsaved box, in memory. A box without a limit also counts surplus
 * per type in the preferences; surplus has no live items. `Init` rebuilds the items from the
 * string, `Enqueue` and `DequeueItem` change items and string together, and listeners hear of it
 * through `OnChange`. The string can be read before `Init`, and `IsMax` and `SavedCount` go by it.
 */
#include "game/colony/items/item_box.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/prefs/prefs.h"
#include "engine/ui/label.h"
#include "game/foundation/prelude.h"

namespace game {
namespace {

/// A counter shows a greater total in thousands.
constexpr int kThousand = 1000;

ItemType TypeOf(char digit) { return static_cast<ItemType>(digit - '0'); }

// This range check holds only while `kItemTypes` is in ascending order without gaps and its values
// fit in one digit.
bool NamesAnItem(char digit) { return digit >= DigitOf(kItemTypes.front()) && digit <= DigitOf(kItemTypes.back()); }

}  // namespace

void ItemBox::Describe(engine::Fields& fields) {
  fields.Optional("stockPoints", stockPoints);
  fields.Optional("myPath", myPath);
  fields.Optional("isNotLimit", isNotLimit);
  fields.Optional("isSave", isSave);
  fields.Optional("isAutoSort", isAutoSort);
  fields.Optional("loadingItemLevel", loadingItemLevel);
  fields.Optional("isExtraView", isExtraView);
  fields.Optional("msgItemCounter", msgItemCounter);
}

void ItemBox::Import() { SetPath(Path()); }

void ItemBox::Check(engine::Claims& claims) {
  claims.Claim("storage key", contentKey, *this);
  for (const SceneObject* point : stockPoints) {
    if (!point->Children().empty()) Reject("a stock point with a child would never be free");
  }
}

// The save.

std::string ItemBox::Path() const { return myPath.empty() ? Object().Path() : myPath; }

void ItemBox::UpdateMyPath() { SetPath(Object().Path()); }

void ItemBox::SetPath(std::string path) {
  myPath = std::move(path);
  contentKey = myPath + std::string(kContentSuffix);
  for (const ItemType type : kItemTypes) {
    overFlowKeys.at(static_cast<std::size_t>(type)) = myPath + std::string(engine::EnumName(type));
  }
}

const std::string& ItemBox::OverFlowKey(ItemType type) const { return overFlowKeys.at(static_cast<std::size_t>(type)); }

std::string ItemBox::ItemSave() const { return isSave ? engine::Prefs().GetString(contentKey, "") : _itemSave; }

int ItemBox::SavedCount(ItemType type) const {
  const std::string content = ItemSave();
  return static_cast<int>(std::count(content.begin(), content.end(), DigitOf(type)));
}

void ItemBox::SetItemSave(const std::string& content) {
  if (isSave) {
    engine::Prefs().SetString(contentKey, content);
  } else {
    _itemSave = content;
  }
}

void ItemBox::ClearSaveData() { engine::Prefs().DeleteKey(contentKey); }

void ItemBox::Init() {
  if (std::exchange(isInitialized, true)) return;
  // Items keep their size whatever the size of the box's owner.
  const SceneObject* parent = Object().Parent();
  Object().SetLocalScale(parent != nullptr ? 1.0F / parent->Scale() : Vec3(1));

  // Whatever was stocked before now has its digit at the end, and is here already.
  const std::string content = MendContent();
  // With four saved digits and one item already stocked, only the first three digits are built.
  for (const char digit : content.substr(0, content.size() - std::min(items.size(), content.size()))) {
    Item& item = Item::TakeFromPool(TypeOf(digit));
    item.Init();
    item.SetLevel(loadingItemLevel);
    // The content was cut to the number of points, so there is a free one for each item.
    Place(item, false);
  }
  // Added before `OnChange` below, so the counter shows the loaded total at once.
  if (msgItemCounter) OnChangeValue.Add(this, [this](ItemBox&) { UpdateItemCount(); });
  OnChange();
}

/// Leaves the saved content with one valid digit for each item that has a point to stand on, and returns it.
std::string ItemBox::MendContent() {
  const std::string saved = ItemSave();
  std::string content = saved;
  std::erase_if(content, [](char digit) { return !NamesAnItem(digit); });
  if (content.size() > stockPoints.size()) {
    if (isNotLimit) {
      // Five digits on three points turn the last two into surplus, before the content is cut.
      for (const char digit : content.substr(stockPoints.size())) AddOverFlowItem(TypeOf(digit));
    }
    const std::size_t egg = content.find(DigitOf(ItemType::Egg));
    content.resize(stockPoints.size());
    // The queen lays no second egg for one that is lost.
    if (!isNotLimit && !content.empty() && egg != std::string::npos && egg >= content.size()) {
      // With three points and the egg fourth, the third digit is overwritten by the egg's, and the
      // item it stood for is given up.
      content.back() = DigitOf(ItemType::Egg);
    }
  }
  if (content != saved) SetItemSave(content);
  return content;
}

// In and out.

void ItemBox::Enqueue(Item& item) {
  if (std::find(items.begin(), items.end(), &item) != items.end()) return;
  if (Place(item, true)) {
    // The new digit goes to the end, which `Init` relies on for items stocked before it ran.
    SetItemSave(ItemSave() + DigitOf(item.Type()));
  } else if (isNotLimit) {
    // No point is free: the item only plays its jump and goes to the pool, while the count is
    // raised at once.
    item.Jump(Object(), Item::kJumpPower, 1, [&item] { item.ReturnToPool(); });
    if (isSave) AddOverFlowItem(item);
  }
  OnChange();
}

bool ItemBox::Place(Item& item, bool isAnimated) {
  // A point counts as taken from the moment an item becomes its child, even while that item is
  // still in the air.
  const auto isFree = [](const SceneObject* point) { return point->Children().empty(); };
  const auto freePoint = std::find_if(stockPoints.begin(), stockPoints.end(), isFree);
  if (freePoint == stockPoints.end()) return false;

  SceneObject& object = item.Object();
  object.SetParent(*freePoint);
  object.SetLocalRotation(engine::kNoRotation);
  if (isAnimated) {
    item.Jump(**freePoint, Item::kJumpPower, 1);
  } else {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(Vec3(1));
  }
  items.emplace_back(&item);
  return true;
}

Item* ItemBox::DequeueItem(ItemType type) {
  // Surplus goes first, so the items on the stock points stay as long as there is surplus of that
  // type.
  if (Item* surplus = isNotLimit ? DequeueOverFlowItem(type) : nullptr) {
    OnChange();
    return surplus;
  }

  const auto canBeTaken = [type](const Item* item) { return item->Type() == type && !item->BeginAnimated(); };
  // Searched from the back, so the last one stocked leaves first; one still jumping in can't be
  // taken.
  const auto found = std::find_if(items.rbegin(), items.rend(), canBeTaken);
  if (found == items.rend()) return nullptr;
  Item* const item = *found;
  std::erase(items, item);

  std::string content = ItemSave();
  if (const std::size_t at = content.find(DigitOf(type)); at != std::string::npos) SetItemSave(content.erase(at, 1));

  // Listeners are told that there is room, so the point must be free by then.
  item->KillAnimations();
  item->Object().SetParent(nullptr);
  OnChange();
  if (isAutoSort) SortItemModel();
  return item;
}

Item* ItemBox::DequeueAnyItem() {
  for (const ItemType type : kItemTypes) {
    if (Item* item = DequeueItem(type)) return item;
  }
  return nullptr;
}

// Item i belongs on point i. When the second of four leaves, the last two glide to points 1 and 2,
// counted from 0.
void ItemBox::SortItemModel() {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->Object().Parent() != stockPoints[i].Get()) items[i]->Move(*stockPoints[i], Item::JumpAnimateDuration);
  }
}

void ItemBox::SetMaxItemCount(int itemStock, Vec3 newPointLocalDirection) {
  if (itemStock <= Capacity()) return;
  if (stockPoints.empty()) throw std::logic_error(myPath + " has no stock point to grow from");
  while (Capacity() < itemStock) {
    const SceneObject& last = *stockPoints.back();
    SceneObject& point = Scenes().Create("AdditionalStockPoint", &Object());
    point.SetLocalPosition(last.LocalPosition() + newPointLocalDirection);
    point.SetLocalRotation(last.LocalRotation());
    stockPoints.emplace_back(&point);
  }
  // More room can turn `IsMax` false, which listeners must hear. Before `Init` the saved items may
  // not be there yet, and `Init` calls `OnChange` itself.
  if (isInitialized) OnChange();
}

// What it holds.

bool ItemBox::FindItem(ItemType type) const {
  return std::any_of(items.begin(), items.end(), [type](const Item* item) { return item->Type() == type; });
}

bool ItemBox::FindAnyItem() const { return !items.empty() || (isNotLimit && FindAnyOverFlowItem()); }

// Goes by the saved digits, so it does not need `Init` to have made the items.
bool ItemBox::IsMax() const { return !isNotLimit && ItemSave().size() >= stockPoints.size(); }

int ItemBox::GetOverFlowItemCount(ItemType type) const {
  // A negative saved count reads as none.
  return std::max(engine::Prefs().GetInt(OverFlowKey(type), 0), 0);
}

int ItemBox::GetAllOverFlowItemCount() const {
  int total = 0;
  for (const ItemType type : kItemTypes) total = engine::SaturatingAdd(total, GetOverFlowItemCount(type));
  return total;
}

void ItemBox::AddOverFlowItem(ItemType type) {
  engine::Prefs().SetInt(OverFlowKey(type), engine::SaturatingAdd(GetOverFlowItemCount(type), 1));
}

Item* ItemBox::DequeueOverFlowItem(ItemType type) {
  const int count = GetOverFlowItemCount(type);
  if (count == 0) return nullptr;
  engine::Prefs().SetInt(OverFlowKey(type), count - 1);
  return &Item::TakeFromPool(type);
}

void ItemBox::OnChange() {
  OnChangeValueOneShot.RunOnce(*this);
  OnChangeValue(*this);
}

void ItemBox::UpdateItemCount() {
  const int stocked = static_cast<int>(items.size());
  const int surplus = GetAllOverFlowItemCount();
  const int total = engine::SaturatingAdd(stocked, surplus);
  // Three stocked and 12 surplus read 3(12) in the extra view and 15 otherwise; 1000 is still
  // written in full, and 1500 becomes 1.5K.
  if (isExtraView) {
    msgItemCounter->SetText(fmt::format("{}({})", stocked, surplus));
  } else if (total > kThousand) {
    msgItemCounter->SetText(fmt::format("{:.1f}K", static_cast<double>(total) / kThousand));
  } else {
    msgItemCounter->SetText(std::to_string(total));
  }
}

}  // namespace game
