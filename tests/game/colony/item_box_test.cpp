#include <climits>

#include "engine/ui/label.h"
#include "game/colony/items/item_emitter.h"
#include "game/design/level_designer.h"
#include "game/foundation/pool_manager.h"
#include "support/colony_test.h"

namespace game {
namespace {

class ItemBoxTest : public test::ColonyTest {
 protected:
  /// A box of three points at the path "Box".
  ItemBox& LoadBox(const std::string& fields = "") {
    Load(R"(
- {name: Counter, Canvas: {space: world}, Label: {}}
- {name: Emitter, ItemEmitter: {itemPrefab: items/sand}}
- name: Box
  children: [{name: Point, repeat: {count: 3, step: [1, 0, 0]}}]
  ItemBox: {stockPoints: ./*, msgItemCounter: /Counter, )" +
         fields + "}");
    ItemBox& box = Get<ItemBox>("Box");
    box.OnChangeValue.Add(&box, [this](ItemBox&) { ++changes; });
    return box;
  }

  static int HandedOut(ItemType type) {
    return PoolManager::GetActiveObjectCount(LevelDesigner::Instance().GetItemPrefab(type));
  }

  int changes = 0;
};

TEST_F(ItemBoxTest, RestoresWhatIsValidAndFitsOfItsSavedContent) {
  struct Case {
    std::string saved;
    bool isUnlimited;
    std::string restored;
    int surplus;
  };
  for (const Case& c : std::initializer_list<Case>{{"01201", false, "012", 0},
                                                   {"x1\xFF-3 0", false, "10", 0},
                                                   {std::string(100000, '1'), false, "111", 0},
                                                   {"11?111", true, "111", 2}}) {
    prefs.SetString("BoxItem", c.saved);
    const ItemBox& box = LoadBox(c.isUnlimited ? "isNotLimit: true" : "");
    std::string stocked;
    for (const Item* item : box.Items()) stocked += std::to_string(static_cast<int>(item->Type()));
    EXPECT_EQ(stocked, c.restored);
    EXPECT_EQ(prefs.GetString("BoxItem", ""), c.restored);
    EXPECT_EQ(box.GetAllOverFlowItemCount(), c.surplus);
    EXPECT_EQ(box.IsMax(), c.restored.size() == 3 && !c.isUnlimited);
  }
}

TEST_F(ItemBoxTest, GivesTheLastLandedItemOfATypeAndClosesTheGap) {
  ItemBox& box = LoadBox("isAutoSort: true");
  Item& egg = Item::TakeFromPool(ItemType::Egg);
  box.Enqueue(egg);
  box.Enqueue(egg);
  EXPECT_TRUE(box.FindItem(ItemType::Egg));
  EXPECT_EQ(box.DequeueAnyItem(), nullptr) << "it is still jumping in";
  EXPECT_EQ(changes, 1);

  Give(box, "11");
  Item* const lastFood = box.Items().back();
  EXPECT_EQ(box.DequeueAnyItem(), lastFood);
  EXPECT_EQ(box.DequeueItem(ItemType::Egg), &egg);
  Wait(0.6F);
  EXPECT_EQ(box.ItemSave(), "1");
  EXPECT_EQ(box.Items().front()->Position(), Find("Box/Point1").Position());
}

TEST_F(ItemBoxTest, AnUnlimitedBoxCountsItsSurplusAndGivesThatFirst) {
  prefs.SetInt("BoxFood", -7);
  ItemBox& box = LoadBox("isNotLimit: true, isExtraView: true");
  EXPECT_FALSE(box.FindAnyItem());
  Give(box, "11111");
  EXPECT_EQ(Get<engine::Label>("Counter").Text(), "3(2)");
  EXPECT_EQ(HandedOut(ItemType::Food), 3);

  EXPECT_NE(box.DequeueItem(ItemType::Food), nullptr);
  EXPECT_EQ(prefs.GetInt("BoxFood", 0), 1);
  EXPECT_EQ(box.ItemSave(), "111");

  box.ClearSaveData();
  Restart();
  EXPECT_EQ(Get<engine::Label>("Counter").Text(), "0(1)");
}

// Taken piece by piece down to nothing: the surplus goes first, to its last piece, then the stocked ones to theirs.
TEST_F(ItemBoxTest, AnUnlimitedBoxGivesEveryLastPieceOfItsSurplusAndThenOfItsStock) {
  prefs.SetString("BoxItem", "111");
  prefs.SetInt("BoxFood", 2);
  ItemBox& box = LoadBox("isNotLimit: true, isExtraView: true");
  EXPECT_EQ(Get<engine::Label>("Counter").Text(), "3(2)");
  const std::pair<const char*, const char*> afterEachTake[] = {
      {"111", "3(1)"}, {"111", "3(0)"}, {"11", "2(0)"}, {"1", "1(0)"}, {"", "0(0)"}};
  for (const auto& [stocked, counter] : afterEachTake) {
    SCOPED_TRACE(counter);
    EXPECT_TRUE(box.FindAnyItem());
    Item* const food = box.DequeueItem(ItemType::Food);
    ASSERT_NE(food, nullptr);
    PoolManager::RePool(*food);
    Step();
    EXPECT_EQ(box.ItemSave(), stocked);
    EXPECT_EQ(Get<engine::Label>("Counter").Text(), counter);
  }
  EXPECT_EQ(prefs.GetInt("BoxFood", -1), 0);
  EXPECT_FALSE(box.FindAnyItem());
  EXPECT_EQ(box.DequeueItem(ItemType::Food), nullptr);
}

TEST_F(ItemBoxTest, TheCounterShowsThousandsAboveAThousand) {
  prefs.SetString("BoxItem", "1");
  for (const auto& [surplus, text] :
       {std::pair{999, "1000"}, {1000, "1.0K"}, {1233, "1.2K"}, {INT_MAX, "2147483.6K"}}) {
    prefs.SetInt("BoxFood", surplus);
    LoadBox("isNotLimit: true");
    EXPECT_EQ(Get<engine::Label>("Counter").Text(), text);
  }
}

TEST_F(ItemBoxTest, AFullBoxGetsNothingFromAnEmitterUntilItGrowsAndSaysSo) {
  prefs.SetString("BoxItem", "111");
  ItemBox& box = LoadBox();
  Get<ItemEmitter>("Emitter").EmitItem(box);
  box.SetMaxItemCount(2, {0, 0.25F, 0});
  EXPECT_EQ(HandedOut(ItemType::Sand), 0);
  EXPECT_EQ(changes, 0);

  box.SetMaxItemCount(4, {0, 0.25F, 0});
  EXPECT_EQ(changes, 1);
  Get<ItemEmitter>("Emitter").EmitItem(box);
  Wait(0.6F);
  EXPECT_EQ(box.ItemSave(), "1110");
  EXPECT_EQ(box.Items().back()->Position(), Vec3(2, 0.25F, 0));
}

}  // namespace
}  // namespace game
