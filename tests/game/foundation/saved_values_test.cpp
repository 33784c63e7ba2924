/*
 * Loads small scenes over a set of stored preferences and checks what the level values and save
 * records leave in them. A test may write entries before the load, changes values through the
 * components, and then compares the store or the save log, so the stored state is checked along
 * with the value in memory.
 */
#include <limits>

#include "game/foundation/data_manager.h"
#include "game/foundation/save_manager_records.h"
#include "support/game_test.h"

namespace game {
namespace {

using SavedValues = test::GameTest;

TEST_F(SavedValues, AValueStoresItsDefaultOnFirstUseAndEveryChangeSurvivesARestart) {
  Load(R"(
- {name: Five, LevelValue: {defaultValue: 5}}
- {name: Nine, LevelValue: {defaultValue: 9, constID: Five, isShared: true}})");
  // Loading alone writes nothing: the default of 5 reaches the store when the value is first used,
  // here by subscribing.
  EXPECT_FALSE(prefs.HasKey("Five"));
  std::vector<int> heard;
  Get<LevelValue>("Five").Subscribe([&](int value) { heard.push_back(value); }, &Find("Five"));
  EXPECT_EQ(prefs.GetInt("Five"), 5);

  // Nine names Five as its key and is shared, so this write lands in Five and reaches its
  // subscriber. The second write changes nothing and is not announced: the list holds the 5 heard
  // on subscribing and a single 12.
  Get<LevelValue>("Nine").SetValue(12);
  Get<LevelValue>("Nine").SetValue(12);
  EXPECT_EQ(heard, (std::vector{5, 12}));
  EXPECT_EQ(SaveManager::GetLogString(), "Five:\t12\n");
  Restart();
  EXPECT_EQ(Get<LevelValue>("Five").Value(), 12);
}

TEST_F(SavedValues, OnlyClearingLowersAnUpOnlyValue) {
  Load("[{name: Step, LevelValue: {isUpOnly: true}}, {name: Gems, LevelValue: {}}]");
  LevelValue& step = Get<LevelValue>("Step");
  step.SetValue(7);
  step.Decrement();
  Get<LevelValue>("Gems").SetValue(3);
  // A reset to 0 would lower Step, so it keeps 7, while Gems drops from 3 to 0.
  DataManager::ResetAll();
  EXPECT_EQ(prefs.GetInt("Step"), 7);
  EXPECT_EQ(prefs.GetInt("Gems"), 0);

  step.ClearSaveData();
  EXPECT_EQ(step.Value(), 0);
  EXPECT_FALSE(prefs.HasKey("Step"));
  step.Increment();
  EXPECT_EQ(prefs.GetInt("Step"), 1);
}

TEST_F(SavedValues, AddingStopsAtTheLimitsOfInt) {
  using Limits = std::numeric_limits<int>;
  prefs.SetInt("Gems", Limits::max() - 1);
  Load("[{name: Gems, LevelValue: {}}]");
  LevelValue& gems = Get<LevelValue>("Gems");
  // max - 1 plus 100 does not fit an int, so the sum stops at max instead of wrapping round.
  gems.ValueMove(100);
  EXPECT_EQ(gems.Value(), Limits::max());
  gems.SetValue(Limits::min());
  gems.Decrement();
  EXPECT_EQ(gems.Value(), Limits::min());
}

TEST_F(SavedValues, TheKeyFollowsTheNameUntilItIsFixedToThePath) {
  Load("[{name: A, children: [{name: B, LevelValue: {}}]}]");
  LevelValue& value = Get<LevelValue>("A/B");
  value.SetValue(1);
  value.Object().SetName("C");
  value.SetValue(2);
  // From here on the key stays A/C. Moving the object out of A would otherwise change its path,
  // and the 3 would go to a new key.
  value.SetConstIDFromPath();
  value.Object().SetParent(nullptr);
  value.SetValue(3);
  EXPECT_EQ(SaveManager::GetLogString(), "B:\t1\nC:\t2\nA/C:\t3\n");
}

TEST_F(SavedValues, AKeyUsedTwiceByAccidentStopsTheLoad) {
  EXPECT_THROW(Load("[{name: A, LevelValue: {}}, {name: B, LevelValue: {constID: A}}]"), engine::ContentError);
}

TEST_F(SavedValues, ARecordThatCannotBeParsedReadsAsItsDefault) {
  using Record = std::vector<int>;
  prefs.SetString("Good", "[1,2]");
  prefs.SetString("Bad", "[1,");
  Load("[]");
  SaveTable<Record> table;
  EXPECT_EQ(SaveManager::GetAnyProperty(table, "Good", {7}).Value(), (Record{1, 2}));
  EXPECT_EQ(SaveManager::GetAnyProperty(table, "Bad", {7}).Value(), Record{7});
  SaveManager::GetAnyProperty(table, "Good", {}).SetValue({3});
  EXPECT_EQ(prefs.GetString("Good"), "[3]");
}

}  // namespace
}  // namespace game
