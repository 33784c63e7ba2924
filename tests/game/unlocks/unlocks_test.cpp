/*
 * Exercises digging out a nest's areas, gem rooms and rocks by loading one small nest and stepping
 * simulated time. Each test may first change the two sheet texts held by the fixture, then loads
 * the nest, empties areas by setting their sand to 0 or lets ants do it, and waits for camera,
 * plug and earth to catch up. Results are read from the scene objects, the managers, the saved
 * player data and the sent reports. The nest lists its areas out of step order and gives some
 * equal sand, so that ordering and ties are put to the test.
 */
#include <limits>

#include "engine/draw/model_view.h"
#include "engine/ground/ground.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/hit_point.h"
#include "game/colony/items/item_box.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/gem_rock_manager.h"
#include "game/unlocks/gem_unlock_manager.h"
#include "game/unlocks/nav_init.h"
#include "game/unlocks/work_presenter_sand.h"
#include "nest_fixture.h"

namespace game {
namespace {

using Scripts::Ant::NavInit;

/// Small rooms to both sides of one long shaft.
constexpr const char* kSmallNest = R"(
- name: Nest
  UnlocksManager: {spreadSheet: layout}
  children:
    - {name: Shaft, Hollow: {points: [[0, 0.1], [0, -12]]}}
    - {name: Fork, at: [[0, 0, -1], [0, 0, -4], [0, 0, -6], [0, 0, -8], [0, 0, -10], [0, 0, -12]]}
    - {name: Queen, template: colony/queen, position: [0, 0, 20]}
    - {name: Diggers, template: colony/digger_room, position: [0, 0, -11], set: {slots: [[0, 0, 0], [0, 0, 1]]}}
    - {name: First, template: nest/area, position: [3, 0, -1], set: {from: ../Fork1, plug: [1.5, -1], size: 1.2, sand: 5, step: 0, mode: 2}}
    - {name: Lock1, template: nest/area, position: [3, 0, -4], set: {from: ../Fork2, plug: [1.5, -4], size: 1.2, sand: 4, step: 1, mode: 0}}
    - {name: West2, template: nest/area, position: [-3, 0, -8], set: {from: ../Fork4, plug: [-1.5, -8], size: 1.2, sand: 4, step: 3}}
    - {name: West1, template: nest/area, position: [-3, 0, -6], set: {from: ../Fork3, plug: [-1.5, -6], size: 1.2, sand: 7, step: 2}}
    - {name: East1, template: nest/area, position: [3, 0, -6], set: {from: ../Fork3, plug: [1.5, -6], size: 1.2, sand: 7, step: 2}}
    - {name: Lock2, template: nest/area, position: [3, 0, -8], set: {from: ../Fork4, plug: [1.5, -8], size: 1.2, sand: 4, step: 4, mode: 0}}
    - {name: Last, template: nest/teaser, position: [3, 0, -10], set: {from: ../Fork5, plug: [1.5, -10], size: 1.2, step: 5}}
- name: Gems
  GemUnlockManager: {unlockLinkCode: links}
  GemRockManager: {antsManager: /Colony, navInit: /Setup/GemGrid}
  children:
    - name: Near
      template: nest/gem_room
      position: [-3.5, 0, -3]
      set: {from: /Nest/Fork2, plug: [-1.5, -4], sand: 2, step: 0, gems: 2, rocks: [[-0.5, 0, 0.5], [0.5, 0, 0.5]]}
    - name: Far
      template: nest/gem_room
      position: [-3.5, 0, -12]
      set: {from: /Nest/Fork6, plug: [-1.5, -12], sand: 3, step: 0, gems: 2, rocks: [[0, 0, 0.5]]}
- {template: nest/setup, children: [{name: GemGrid, children: [{name: Box, position: [0.5, 0, -7], scale: [5, 1, 12]}]}]}
)";

// The sheet texts are members with defaults, so a test that wants other rows must assign them
// before it calls LoadSmallNest; a later change has no effect on the loaded nest.
class Unlocks : public test::NestFixture {
 protected:
  // The overrides have to come before LoadNest, because bad rows are reported by the load itself.
  void LoadSmallNest() {
    content.Override("sheets/layout.tsv", layout);
    content.Override("sheets/links.tsv", links);
    LoadNest(kSmallNest);
  }

  // These lookups search by path on each call. Tests that restart the nest call them again
  // afterwards instead of keeping a reference from before the restart.
  static UnlockArea& Area(const std::string& name) { return Get<UnlockArea>("Nest/" + name + "/Area"); }
  static UnlockArea& GemArea(const std::string& name) { return Get<UnlockArea>("Gems/" + name + "/Area"); }
  static Gem::GemRock& Rock(const std::string& room) { return Get<Gem::GemRock>("Gems/" + room + "/Rocks/Rock1"); }
  static AIAntPack& Slot(int index) { return *Scenes().FindAll<AIAntPack>().at(index); }

  /// Empties an area, and waits for every cut-away that follows.
  void DigOut(UnlockArea& area) {
    area.SetStackSandCount(0);
    Wait(8);
  }

  // The component sits on a child called Area, so the telling name is that of its parent. Each
  // name is followed by a space, the last one too, which is why expected texts look like "West1
  // East1 ". Names come in the order of Unlocks().
  static std::string ReadyAreas() {
    std::string names;
    for (const auto& record : UnlocksManager::Main()->Unlocks()) {
      const UnlockArea& area = *record.unlockArea;
      if (area.UnlockMode() == Mode::Ready) names += area.Object().Parent()->Name() + " ";
    }
    return names;
  }

  // Rows belong to areas by position: the seven rows match the seven areas under Nest, so the
  // third row, numbered 3, is West2 and the fourth, numbered 2, is West1.
  std::string layout =
      "1\t\t0\tFree\n-1\t\t0\tLock\n3\t\t0\tHide\n2\t\t0\tHide\n1000\t\t0\tHide\n-2\t\t0\tLock\n4\t\t0\tHide";
  // One row for each gem room. The first cell names the area that must be opened before it, or "-"
  // for none, and the second is the number of rocks: Near waits for First, Far is open to digging
  // from the start, and both get one rock.
  std::string links = "1\t1\n-\t1";
};

TEST_F(Unlocks, ADugOutAreaCompletesAtOnceAndOpensWhenItsCutAwayHasArrived) {
  links = "";
  LoadSmallNest();
  UnlockArea& area = Area("First");
  const Vec3 room = Find("Nest/First").Position();
  int lateCompletions = 0;
  area.LateOnCompleteOneShot.Add(&area, [&] { ++lateCompletions; });

  area.SetStackSandCount(0);
  EXPECT_EQ(Get<engine::Label>("Nest/First/Area/Count/Text").Text(), "0");
  Wait(0.2F);
  EXPECT_FALSE(area.IsCompletedMode());
  Wait(0.1F);
  EXPECT_TRUE(area.IsCompletedMode());
  // Progress and the report are due at completion, well before the room opens, so a restart during
  // the cut-away cannot lose them.
  EXPECT_EQ(Data().unlockStep->Value(), 1);
  EXPECT_EQ(Sent("UnlockStep").size(), 1U);

  Wait(1.3F);
  EXPECT_TRUE(IsShown("Nest/First/Camera/Eye"));
  EXPECT_TRUE(engine::IsBuried(room));
  Wait(0.3F);
  EXPECT_LT(Find("Nest/First/Plug").LocalScale().x, 1);
  std::vector<engine::Particle> burst;
  engine::ParticleSystem::CollectAll(burst);
  EXPECT_FALSE(burst.empty()) << "the plug gives way with a burst";
  // The late callback and the next area's readiness both belong to the end of the cut-away, so
  // neither may show while the plug is still shrinking.
  EXPECT_EQ(lateCompletions, 0);
  EXPECT_EQ(ReadyAreas(), "");
  Wait(1);
  EXPECT_FALSE(IsShown("Nest/First/Plug"));
  EXPECT_FALSE(engine::IsBuried(room));
  EXPECT_EQ(lateCompletions, 1);
  EXPECT_EQ(ReadyAreas(), "Lock1 ");
}

/// The parameter is the seconds from the last dig to the restart.
class InterruptedUnlock : public Unlocks, public testing::WithParamInterface<float> {};
// Measured against the timeline of the test above, 0.1 restarts before completion, 0.4 just after
// it, 1.9 and 2.3 during and after the start of the plug's collapse, and 6 once the room is open.
INSTANTIATE_TEST_SUITE_P(EveryStage, InterruptedUnlock, testing::Values(0.1F, 0.4F, 1.9F, 2.3F, 6.0F));

TEST_P(InterruptedUnlock, GoesOnAfterARestartAndIsReportedOnce) {
  LoadSmallNest();
  Area("First").SetStackSandCount(0);
  Wait(GetParam());
  const std::size_t reportsBefore = Sent("UnlockStep").size();

  Restart();
  // At 0.1 seconds the area may not have completed before the restart, so these checks apply only
  // if it has: its room must then be open straight away, with no camera left active by a repeated
  // cut-away.
  if (Area("First").IsCompletedMode()) {
    EXPECT_FALSE(engine::IsBuried(Find("Nest/First").Position()));
    Wait(1);
    EXPECT_EQ(FocusCamera::ActiveCameraCount(), 0);
  }
  Wait(8);
  // Adds the reports of both runs, since either may send the one that is due. A sum of 0 means it
  // got lost, 2 that it was repeated.
  EXPECT_EQ(reportsBefore + Sent("UnlockStep").size(), 1U);
  EXPECT_FALSE(IsShown("Nest/First/Plug"));
  EXPECT_TRUE(IsShown("Nest/Lock1/Area"));
  EXPECT_TRUE(IsShown("Gems/Near/Area"));
}

TEST_F(Unlocks, AnAreaWhoseCameraIsBusyIsRevealedAndOpensWithoutIt) {
  LoadSmallNest();
  UnlockArea& area = Area("West1");
  // Occupies the area's own camera, so the reveal and the opening below cannot get it. Both must
  // then go on without waiting: the area shows at once and the plug is gone within a second.
  ASSERT_TRUE(area.Camera()->Focus({}, {}, {}));
  area.SetMode(static_cast<int>(Mode::Ready));
  EXPECT_TRUE(IsShown("Nest/West1/Area"));

  area.SetStackSandCount(0);
  Wait(1);
  EXPECT_FALSE(IsShown("Nest/West1/Plug"));
}

TEST_F(Unlocks, AnAbsoluteLockHidesAnAreaUntilItIsReleased) {
  LoadSmallNest();
  UnlockArea& ready = Area("First");
  ready.SetAbsoluteLock(true);
  EXPECT_FALSE(IsShown("Nest/First/Area"));

  ready.SetAbsoluteLock(false);
  Wait(1);
  EXPECT_FALSE(IsShown("Nest/First/Area")) << "the camera is still on its way";
  Wait(3);
  EXPECT_TRUE(IsShown("Nest/First/Area"));

  // Locked again during the reveal, it stays hidden.
  ready.SetAbsoluteLock(true);
  // Lock, release and lock again with no time in between: the release starts a reveal, and the
  // last lock has to cancel it, or the area would appear during the wait.
  ready.SetAbsoluteLock(false);
  ready.SetAbsoluteLock(true);
  Wait(4);
  EXPECT_FALSE(IsShown("Nest/First/Area"));

  // Counts afresh on each call. The two signs belong to Lock1 and Lock2, and an absolute lock
  // takes away the sign of its area as well.
  const auto shownSigns = [] {
    return std::count_if(Find("Nest").Children().begin(), Find("Nest").Children().end(),
                         [](const SceneObject* child) { return child->Name() == "Lock" && child->IsActiveSelf(); });
  };
  EXPECT_EQ(shownSigns(), 2);
  Area("Lock1").SetAbsoluteLock(true);
  EXPECT_EQ(shownSigns(), 1);
  Area("Lock1").SetAbsoluteLock(false);
  EXPECT_EQ(shownSigns(), 2);
}

// Each stage names the area to dig, the areas ready afterwards and the player level. Lock2 becomes
// ready only when both step 2 areas and West2 are done, though East1 alone already moves the step
// on.
TEST_F(Unlocks, ChainsOpenInStepOrderAndALevelLockWaitsForAllBelowIt) {
  LoadSmallNest();
  const struct {
    const char* dug;
    const char* ready;
    int level;
  } stages[] = {
      {"First", "Lock1 ", 1}, {"Lock1", "West1 East1 ", 1},
      {"East1", "West1 ", 1},  // The step has reached West2, but West1 stands before it.
      {"West1", "West2 ", 1}, {"West2", "Lock2 ", 2},
      {"Lock2", "Last ", 2},
  };
  int experience = 0;
  for (const auto& stage : stages) {
    DigOut(Area(stage.dug));
    EXPECT_EQ(ReadyAreas(), stage.ready) << stage.dug;
    EXPECT_EQ(Data().playerLevel->Value(), stage.level) << stage.dug;
    // The sum is raised inside the assertion, which evaluates its arguments once. Each dig is
    // worth 10, so the six stages end at 60, the total that GetAllExp must give.
    EXPECT_EQ(Data().playerExp->Value(), experience += 10);
  }
  EXPECT_EQ(UnlocksManager::Main()->GetAllExp(), experience);

  EXPECT_EQ(UnlocksManager::Main()->GetMinSandUnlock(), nullptr) << "the teaser is never dug";
  EXPECT_TRUE(IsShown("Nest/Teaser/Sign"));
  EXPECT_FALSE(IsShown("Nest/Last/Area"));
}

TEST_F(Unlocks, DiggersAreOfferedTheAreaWithTheMostSand) {
  LoadSmallNest();
  const Gem::GemUnlockManager& gems = *Gem::GemUnlockManager::Main();
  // Raises Near from 2 to 3, level with Far. Far must still be offered while Near is closed, and
  // once First is dug the tie goes to Near, the earlier room.
  GemArea("Near").SetStackSandCount(3);
  EXPECT_EQ(gems.GetActiveUnlockArea(), GemArea("Far").UnlockPoint()) << "Near waits for its parent";
  DigOut(Area("First"));
  EXPECT_EQ(gems.GetActiveUnlockArea(), GemArea("Near").UnlockPoint()) << "the earlier of equals";
  GemArea("Near").SetAbsoluteLock(true);
  EXPECT_EQ(gems.GetActiveUnlockArea(), GemArea("Far").UnlockPoint());

  DigOut(Area("Lock1"));
  EXPECT_EQ(UnlocksManager::Main()->GetMinSandUnlock(), Area("West1").UnlockPoint());
  // West1 and East1 both start with 7 and the first is offered. With West1 at 6, East1 has more,
  // so GetMinSandUnlock goes for the largest count.
  Area("West1").SetStackSandCount(6);
  EXPECT_EQ(UnlocksManager::Main()->GetMinSandUnlock(), Area("East1").UnlockPoint());
}

TEST_F(Unlocks, NoSandIsTakenForAnAntThatCannotCarryIt) {
  LoadSmallNest();
  UnlockArea& area = Area("First");
  const int capacity = PlayerAnt().MyBox().Capacity();
  // Two more than the ant can hold, so a full box leaves exactly 2 behind.
  area.SetStackSandCount(capacity + 2);
  PlayerAnt().WarpTo(area.UnlockPoint()->Position());
  Wait(15);
  EXPECT_TRUE(PlayerAnt().MyBox().IsMax());
  EXPECT_EQ(area.StackSandCount(), 2);

  // Calls the work step directly on the full ant, without relying on the timing of its work: the
  // count must not drop when the box cannot take the sand.
  area.WorkPresenter()->ICompleteAction(PlayerAnt());
  EXPECT_EQ(area.StackSandCount(), 2);
}

TEST_F(Unlocks, DiggersOpenOneAreaAfterAnotherByThemselves) {
  frameSeconds = 0.05F;
  LoadSmallNest();
  Slot(0).Level().SetValue(1);
  Slot(1).Level().SetValue(1);
  // This nest has no feeders.
  EXPECT_TRUE(WaitUntil(
      [] {
        // Hit points are refilled at each poll, as work wears the diggers down and nothing here
        // would feed them.
        for (const int i : {0, 1}) Slot(i).AntWorker().HPGauge().ResetValue();
        return Area("Lock2").IsCompletedMode();
      },
      600));
  // The wait asks only for Lock2, so these show that the diggers cleared the gem rooms along the
  // way.
  EXPECT_TRUE(GemArea("Near").IsCompletedMode());
  EXPECT_TRUE(GemArea("Far").IsCompletedMode());
}

TEST_F(Unlocks, ARockYieldsItsGemsAndRefillsAMinuteLater) {
  frameSeconds = 0.1F;
  LoadSmallNest();
  EXPECT_FALSE(IsShown("Gems/Near/Rocks"));
  DigOut(Area("First"));
  DigOut(GemArea("Near"));
  EXPECT_TRUE(Rock("Near").IsActive());
  EXPECT_FALSE(IsShown("Gems/Near/Rocks/Rock2")) << "the sheet gives this room one rock";

  const int hitPoints = PlayerAnt().HPValue();
  PlayerAnt().WarpTo(Rock("Near").MyWorkSpace()->Position());
  ASSERT_TRUE(WaitUntil([] { return !Rock("Near").IsActive(); }, 5));
  EXPECT_EQ(Data().gemCount->Value(), 2);
  EXPECT_EQ(PlayerAnt().HPValue(), hitPoints);
  // Stops half a second short of the minute to show that nothing refills early. The following 5
  // seconds cover the refill and a second round of mining, which takes the count from 2 to 4.
  Wait(59.5F);
  EXPECT_EQ(Data().gemCount->Value(), 2);
  Wait(5);
  EXPECT_EQ(Data().gemCount->Value(), 4) << "an ant that stayed goes on mining";

  Restart();
  EXPECT_TRUE(IsShown("Gems/Near/Rocks"));
  // The rock was mined some time before the restart. Had that time counted, it would be active
  // again by now.
  Wait(59.5F);
  EXPECT_FALSE(Rock("Near").IsActive()) << "the wait starts again";
  Wait(1);
  EXPECT_EQ(Rock("Near").GemCount()->Value(), 2);

  Slot(0).Level().SetValue(1);
  Wait(1);
  Worker& digger = Slot(0).AntWorker();
  const int diggerHitPoints = digger.HPValue();
  // With the count at the largest int, further gems must leave it there instead of overflowing.
  // The same call costs a digger hit points, which mining did not cost the player's ant above.
  Data().gemCount->SetValue(std::numeric_limits<int>::max());
  Rock("Near").ICompleteAction(digger);
  EXPECT_LT(digger.HPValue(), diggerHitPoints);
  EXPECT_EQ(Data().gemCount->Value(), std::numeric_limits<int>::max());
}

TEST_F(Unlocks, TheGridOrdersRocksByWalkAndBookingsFollowIt) {
  LoadSmallNest();
  auto& grid = Get<NavInit>("Setup/GemGrid");
  // The box is 5 wide and 12 deep, which gives blocks of one unit: the outer list runs along x,
  // each row along z.
  ASSERT_EQ(grid.BlockStates().size(), 5U);
  ASSERT_EQ(grid.BlockStates()[0].row.size(), 12U);
  const auto tint = [](const char* room) { return Rock(room).Object().Find("Look")->Get<engine::ModelView>()->Tint(); };
  const Vec3 top{0, 0, -2};
  EXPECT_TRUE(grid.BlockAt(top)->neaGems.empty());

  DigOut(GemArea("Far"));
  // Distances are worked out by Preset, so it is called again after each dig. A rock that cannot
  // be reached stays in the list with the largest float as its distance, and so sorts last.
  grid.Preset();
  EXPECT_EQ(grid.BlockAt(top)->neaGems.at(0).gem, &Rock("Far"));
  EXPECT_EQ(grid.BlockAt(top)->neaGems.at(1).distance, std::numeric_limits<float>::max()) << "Near is sealed";
  EXPECT_EQ(tint("Far"), engine::Color::FromHsv(0.5F, 1, 1));

  DigOut(GemArea("Near"));
  grid.Preset();
  EXPECT_EQ(grid.BlockAt(top)->neaGems.at(0).gem, &Rock("Near"));

  // The slots are at the bottom of the shaft.
  Gem::GemRockManager& rocks = *Gem::GemRockManager::Main();
  EXPECT_EQ(rocks.GetEmptyWorkerGemRock(Slot(0)), Rock("Far").MyWorkSpace());
  // Asking twice from one slot returns the rock it has already booked, not a refusal or a second
  // rock.
  EXPECT_EQ(rocks.GetEmptyWorkerGemRock(Slot(0)), Rock("Far").MyWorkSpace());
  Rock("Near").SetDontTouchAI(true);
  // Near is barred to diggers and Far is booked by slot 0, so nothing remains for slot 1 until the
  // booking is reset.
  EXPECT_EQ(rocks.GetEmptyWorkerGemRock(Slot(1)), nullptr);
  rocks.ResetBooking(Rock("Far"));
  EXPECT_EQ(Slot(0).BookingGemRock(), nullptr);
  EXPECT_EQ(rocks.GetEmptyWorkerGemRock(Slot(1)), Rock("Far").MyWorkSpace());
}

TEST_F(Unlocks, AGridWithoutRocksColoursNothing) {
  links = "-\t0\n-\t0";
  LoadSmallNest();
  Get<NavInit>("Setup/GemGrid").Preset();
  const auto cubes = Find("Setup/GemGrid").GetAllBelow<engine::ModelView>();
  EXPECT_EQ(cubes.size(), 5U * 12);
  for (const auto& cube : cubes) EXPECT_EQ(cube->Tint(), engine::Color{});
}

// The table copies the default sheets before the loop, so overwriting the members in one round
// does not spoil later cases. The first case has an eighth row for seven areas, hence index 7, and
// the last a third row for two gem rooms.
TEST_F(Unlocks, ABadSheetStopsTheLoadWithItsRow) {
  const struct {
    std::string layout;
    std::string links;
    const char* message;
  } cases[] = {
      {layout + "\n5\t\t0\tHide", links, "layout.tsv:8: out of range 7"},
      {"1\t\t0\tFree\n-1\t\t0", links, "layout.tsv:2: this row needs at least 4 cells"},
      {"1\t\t0\tOpen", links, "layout.tsv:1"},
      {layout, "1\t1\n8\t1", "links.tsv:2: the nest has no area 8"},
      {layout, "1\t1\n1\t1\n1\t1", "links.tsv:3: there is no gem area"},
  };
  for (const auto& bad : cases) {
    layout = bad.layout;
    links = bad.links;
    try {
      LoadSmallNest();
      // Reached only if the load did not throw. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << "loaded despite " << bad.message;
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace game
