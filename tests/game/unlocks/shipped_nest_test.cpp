/*
 * Loads the whole shipped nest and digs it out through its unlock areas, checking what becomes
 * ready, reachable and walkable along the way. Most tests skip the digging itself by setting an
 * area's sand count to zero or its mode to completed, then wait until completions and cut-aways
 * are over before they look. Reachability is asked of a bare nav agent that the fixture puts near
 * the origin. The queen and first-room tests instead drive single job completions and compare the
 * state before and after each.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/ground/ground.h"
#include "engine/ground/hollow.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/queen.h"
#include "game/colony/items/item_box.h"
#include "game/foundation/pool_manager.h"
#include "game/unlocks/work_presenter_sand.h"
#include "game/upgrades/level_menu.h"
#include "nest_fixture.h"

namespace game {
namespace {

using Areas = std::vector<Handle<UnlockArea>>;

class ShippedNest : public test::NestFixture {
 protected:
  // Eight frames to the second keep the long waits short. It is set in the constructor so that it
  // already holds while SetUp loads and steps the scene.
  ShippedNest() { frameSeconds = 0.125F; }

  void SetUp() override {
    LoadNest(R"(
- {template: nest/nest}
- {template: nest/gems}
- {template: nest/setup}
- {name: Probe, position: [0, 0, 0.1], NavAgent: {}}
)");
  }

  /// An ant at the door can walk right up to `point`.
  static bool CanReach(Vec3 point) {
    // A path alone is not enough: its last corner must lie within 0.03 of the point on the floor
    // plane, so height does not count. The probe is looked up by name on each call, so no handle
    // is kept across a restart.
    const auto path = Get<engine::NavAgent>("Probe").CalculatePath(point);
    return path && glm::distance(engine::Flat(path->corners.back()), engine::Flat(point)) < 0.03F;
  }

  /// Furniture may stand in the very middle of a room.
  static bool CanEnter(SceneObject& room) {
    // A negative distance is inside the hollow, so a path that ends anywhere in the chamber will
    // do. The room must have a child named Chamber.
    const auto path = Get<engine::NavAgent>("Probe").CalculatePath(room.Position());
    return path && room.Find("Chamber")->Get<engine::Hollow>()->Distance(engine::Flat(path->corners.back())) < 0;
  }

  /// Those that are not the teaser.
  static Areas AreasThatAre(Mode mode) {
    Areas areas = Scenes().FindAll<UnlockArea>();
    std::erase_if(areas, [&](const auto& area) { return area->IsComingSoon() || area->UnlockMode() != mode; });
    return areas;
  }

  static SceneObject& RoomOf(const UnlockArea& area) { return *area.Object().Parent(); }

  // Each name is followed by a space, the last one too, so expected strings must end in one.
  static std::string ReadyRooms() {
    std::string names;
    for (const auto& area : AreasThatAre(Mode::Ready)) names += RoomOf(*area).Name() + " ";
    return names;
  }

  /// Until every completion has run and every cut-away has ended.
  void Settle() {
    // The wait comes first because no camera may be active yet when a completion has only just
    // been set off.
    Wait(1);
    ASSERT_TRUE(WaitUntil([] { return FocusCamera::ActiveCameraCount() == 0; }, 30));
  }

  static void ExpectASoundNest() {
    for (const auto& area : Scenes().FindAll<UnlockArea>()) {
      SceneObject& room = RoomOf(*area);
      SCOPED_TRACE(room.Name());
      // Checked both ways: a completed room must be open, and any other, the teaser included, must
      // be closed and buried.
      EXPECT_EQ(CanEnter(room), area->IsCompletedMode());
      EXPECT_EQ(engine::IsBuried(room.Position()), !area->IsCompletedMode());
    }
    for (const auto& area : AreasThatAre(Mode::Ready)) {
      SCOPED_TRACE(RoomOf(*area).Name());
      EXPECT_TRUE(area->UnlockPoint()->Object().IsActiveInHierarchy());
      EXPECT_TRUE(CanReach(area->UnlockPoint()->Position()));
      EXPECT_FALSE(engine::IsBuried(area->Position()));
    }
  }
};

class ShippedNestInAnyOrder : public ShippedNest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Seeds, ShippedNestInAnyOrder, testing::Range(0, 12));

TEST_P(ShippedNestInAnyOrder, IsDugToTheEndAcrossRestarts) {
  // The seed fixes the order of digs and restarts, so a failing case can be repeated.
  engine::Random random(GetParam());
  for (Areas ready = AreasThatAre(Mode::Ready); !ready.empty(); ready = AreasThatAre(Mode::Ready)) {
    // Now and then two areas are finished together, or the game is quit in the middle of a cut-away.
    for (int digs = 1 + random.Below(2); digs > 0; --digs) {
      // The list is not refreshed between two digs, so the second may pick the same area again.
      ready[random.Below(static_cast<int>(ready.size()))]->SetStackSandCount(0);
      Wait(random.Range(0, 2.5F));
    }
    // Handles in the list are not used after this; the loop fetches new ones once the nest has
    // settled.
    if (random.Below(8) == 0) Restart();
    Settle();
    ExpectASoundNest();
    // A failed assertion in Settle returns only from Settle, so the test itself has to stop here.
    ASSERT_FALSE(HasFailure());
  }
  // The one left out is the teaser, which AreasThatAre skips.
  EXPECT_EQ(AreasThatAre(Mode::Completed).size(), Scenes().FindAll<UnlockArea>().size() - 1);
  EXPECT_EQ(Data().playerLevel->Value(), std::ssize(UnlocksManager::Main()->LevelLocks()));
}

TEST_F(ShippedNest, OffersNothingButTheTutorialsRoomsUntilTheyAreAllOpen) {
  // Each row holds the rooms ready before a dig and the room then dug. Digging FirstGems leaves
  // Barracks ready and adds UpgradeRoom.
  const std::pair<const char*, const char*> stages[] = {
      {"FirstRoom ", "Nest/FirstRoom"},          {"FoodRoom ", "Nest/FoodRoom"},
      {"Barracks FirstGems ", "Gems/FirstGems"}, {"Barracks UpgradeRoom ", "Nest/Barracks"},
      {"UpgradeRoom ", "Nest/UpgradeRoom"},
  };
  for (const auto& [ready, dug] : stages) {
    EXPECT_EQ(ReadyRooms(), ready);
    Get<UnlockArea>(std::string(dug) + "/Area").SetStackSandCount(0);
    Settle();
  }
  EXPECT_EQ(ReadyRooms(), "Crossroads ");

  Restart();
  Settle();
  PlayerAnt().WarpTo(Find("Nest/UpgradeRoom/Pad").Position());
  Wait(1);
  EXPECT_TRUE(Scenes().FindFirst<LevelMenu>()->IsActive()) << "the pad is still there after a restart";
}

TEST_F(ShippedNest, HasAnEggForEverySlotThatStartsEmptyAndAFeederAndTwoFightersBeforeAnyEgg) {
  const auto packs = Scenes().FindAll<AIAntPack>();
  std::vector<WorkerType> born;
  for (const auto& pack : packs) {
    if (pack->Level().Value() > 0) born.push_back(pack->AntWorker().Type());
  }
  // With 10 packs of which 3 start with an ant, the queen must have 7 levels, one egg for each
  // empty slot.
  EXPECT_EQ(Queen::Main()->LevelCount(), std::ssize(packs) - std::ssize(born));
  std::ranges::sort(born);
  EXPECT_EQ(born, (std::vector{WorkerType::Battle, WorkerType::Battle, WorkerType::Sheff}));
}

// The first room is dug one sand at a time, as the player ant would: only the last sand completes it.
TEST_F(ShippedNest, TheFirstRoomCompletesAtItsLastSandAndNotBefore) {
  UnlockArea& area = Get<UnlockArea>("Nest/FirstRoom/Area");
  ItemBox& load = PlayerAnt().MyBox();
  const int step = Data().unlockStep->Value();
  ASSERT_GT(area.StackSandCount(), 1);
  while (area.StackSandCount() > 0) {
    const int before = area.StackSandCount();
    SCOPED_TRACE(before);
    area.WorkPresenter()->ICompleteAction(PlayerAnt());
    // The sand must finish its jump into the box before it is taken out below; the extra quarter
    // second is two frames.
    Wait(Item::JumpAnimateDuration + 0.25F);
    EXPECT_EQ(area.StackSandCount(), before - 1);
    EXPECT_EQ(area.IsCompletedMode(), before == 1);
    EXPECT_EQ(Data().unlockStep->Value(), before == 1 ? area.UnlockStep() + 1 : step);
    Item* const sand = load.DequeueItem(ItemType::Sand);
    ASSERT_NE(sand, nullptr);
    PoolManager::RePool(*sand);
  }
}

// The nest's queen one piece of food short of her last threshold: that piece lays her last egg, and from then on
// her gauge shows that she is at the top and she eats no more.
TEST_F(ShippedNest, TheQueensLastThresholdLaysHerLastEggAndThenHerGaugeShowsMax) {
  Queen& queen = *Queen::Main();
  const std::vector<int>& line = queen.ExpLine();
  const int last = queen.LevelCount() - 1;
  // The gauge text below reads the threshold before the last, so there must be at least two.
  ASSERT_GT(last, 0);
  const auto text = [&](const char* label) { return Get<engine::Label>(queen.Object().Path() + label).Text(); };
  queen.Level().SetValue(last);
  queen.Exp().SetValue(line[last] - 1);
  Step();
  EXPECT_FALSE(queen.HaveEgg());
  EXPECT_TRUE(queen.IsEatActive());
  EXPECT_EQ(text("/Gauge/Level/Text"), std::to_string(last + 1));
  // The gauge counts from the previous threshold: with thresholds of 100 and 150, an experience of
  // 149 reads "49 / 50".
  EXPECT_EQ(text("/Gauge/Text"), fmt::format("{} / {}", line[last] - 1 - line[last - 1], line[last] - line[last - 1]));

  queen.ICompleteAction(PlayerAnt());
  Wait(1);
  EXPECT_EQ(queen.Level().Value(), queen.LevelCount());
  EXPECT_TRUE(queen.HaveEgg());
  EXPECT_FALSE(queen.IsEatActive());
  EXPECT_EQ(text("/Gauge/Level/Text"), "MAX");
  EXPECT_EQ(text("/Gauge/Text"), "MAX");

  // The last egg is removed so that any egg found afterwards could only be a new one.
  Item* const egg = queen.MyBox().DequeueAnyItem();
  ASSERT_NE(egg, nullptr);
  PoolManager::RePool(*egg);
  queen.Exp().SetValue(line[last] + 50);
  Step();
  EXPECT_EQ(queen.Level().Value(), queen.LevelCount());
  EXPECT_FALSE(Queen::IsAnyExistEgg()) << "there is no egg beyond the last";
  EXPECT_EQ(text("/Gauge/Text"), "MAX");
}

TEST_F(ShippedNest, HasEveryZoneAndHomeOnTheMeshAndNoHomeAtADigPoint) {
  // The player ant starts at its home, and its body lies on no ring there.
  const engine::Footprint body = PlayerAnt().Object().Get<engine::Collider>()->Outline();
  for (const auto& collider : Scenes().FindAll<engine::Collider>()) {
    if (collider->IsTrigger() && collider->IsSwitchedOn()) {
      EXPECT_FALSE(collider->Outline().TouchesCircle(body.center, body.radius)) << collider->Object().Path();
    }
  }
  std::vector<Vec3> digPoints;
  for (const auto& area : Scenes().FindAll<UnlockArea>()) {
    // Positions are copied before the areas are completed, and the teaser's dig point counts too.
    digPoints.push_back(area->UnlockPoint()->Position());
    if (!area->IsComingSoon()) area->SetMode(static_cast<int>(Mode::Completed));
  }
  Wait(60);

  for (const auto& zone : Scenes().FindAll<WorkSpace>()) {
    EXPECT_TRUE(CanReach(zone->Position())) << zone->Object().Path();
  }
  // An ant starts at its home.
  for (const auto& ant : Scenes().FindAll<Worker>()) {
    EXPECT_TRUE(CanReach(ant->Position())) << ant->Object().Path();
    for (const Vec3& point : digPoints) EXPECT_GT(glm::distance(point, ant->Position()), 0.7F) << ant->Object().Path();
  }
}

}  // namespace
}  // namespace game
