/*
 * Takes objects from the pool and returns them, within one scene and across a scene load. Every
 * test gets a small crumb template and an object named Hand, which serves as the owner of the
 * return callbacks.
 */
#include "game/foundation/pool_manager.h"

#include "game/foundation/bill_board.h"
#include "support/game_test.h"

namespace game {
namespace {

class Pool : public test::GameTest {
 protected:
  void SetUp() override {
    content.Override("templates/crumb.yaml", "{name: Crumb, BillBoard: {}}");
    Load("[{name: Hand}]");
    crumb = engine::Prefab<BillBoard>("crumb");
  }
  Handle<BillBoard> Take() { return PoolManager::InstantiateObject(crumb, true); }

  engine::Prefab<BillBoard> crumb;
};

TEST_F(Pool, HandsOutWhatWasReturnedFirstAndOnlyOnce) {
  // With false the pool creates nothing, so an empty one gives an empty handle.
  EXPECT_FALSE(PoolManager::InstantiateObject(crumb, false));
  std::vector<int> outAtEachReturn;
  PoolManager::OnRePool(
      crumb, [&] { outAtEachReturn.push_back(PoolManager::GetActiveObjectCount(crumb)); }, &Find("Hand"));

  const Handle<BillBoard> first = Take();
  const Handle<BillBoard> second = Take();
  EXPECT_EQ(first->Object().Path(), "Crumb");
  EXPECT_EQ(first->Position(), Vec3(100, -100, -100));
  EXPECT_FALSE(first->Object().IsActiveSelf());

  second->Object().SetActive(true);
  PoolManager::RePool(*second);
  PoolManager::RePool(*second);
  PoolManager::RePool(*first);
  // Returning `second` twice runs the callback twice, but the count drops once: `first` is still
  // out both times.
  EXPECT_EQ(outAtEachReturn, (std::vector{1, 1, 0}));
  // Switched on while it waits in the pool; it must still be handed out inactive.
  second->Object().SetActive(true);
  EXPECT_EQ(Take().Get(), second.Get());
  EXPECT_FALSE(second->Object().IsActiveSelf());
  EXPECT_EQ(Take().Get(), first.Get());
  EXPECT_FALSE(PoolManager::InstantiateObject(crumb, false));
}

TEST_F(Pool, ASceneLoadLeavesNoPhantomAndCallsNoOldOwner) {
  int returns = 0;
  PoolManager::OnRePool(
      crumb, [&] { ++returns; }, &Find("Hand"));
  const Handle<BillBoard> carried = Take();
  const Handle<BillBoard> waiting = Take();
  // As a child of Hand it goes with the old scene and must no longer count as out, while the
  // waiting one survives.
  carried->Object().SetParent(&Find("Hand"));
  PoolManager::RePool(*waiting);

  Scenes().Load("Test");
  Step();
  EXPECT_EQ(PoolManager::GetActiveObjectCount(crumb), 0);
  EXPECT_EQ(Take().Get(), waiting.Get());
  PoolManager::RePool(*waiting);
  // Only the return before the load counts, because the callback's owner is gone.
  EXPECT_EQ(returns, 1);
}

}  // namespace
}  // namespace game
