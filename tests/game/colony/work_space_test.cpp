// Work zones, and the stations that own them.

#include <map>
#include <memory>

#include "game/colony/map_manager.h"
#include "support/colony_test.h"

namespace game {
namespace {

using engine::Vec3;

const Vec3 kZonePlace{0, 0, -6};

struct JobCounter final : IWork {
  void ICompleteAction(Worker& beginWorker) override {
    ++jobs[&beginWorker];
    ++total;
  }

  std::map<const Worker*, int> jobs;
  int total = 0;
};

/// An owner that is destroyed at its first job, or whenever `Vanish` is called.
struct VanishingOwner final : engine::Tracked, IWork {
  static void Vanish() { last.reset(); }
  void ICompleteAction(Worker& /*beginWorker*/) override {
    ++jobs;
    Vanish();
  }

  static inline std::unique_ptr<VanishingOwner> last;
  static inline int jobs = 0;
};

class WorkSpaceTest : public test::ColonyTest {
 protected:
  static constexpr int kAnts = 15;

  /// A zone named "Zone" with these settings and further keys, and fifteen fighters around it.
  WorkSpace& LoadZone(const std::string& settings, const std::string& more = "") {
    LoadNest(fmt::format(R"(
- {{name: Room, template: colony/fighter_room, set: {{slots: {}, attackSpeed: 3}}}}
- {{name: Other, template: colony/zone, position: [0.2, 0, -6], set: {{type: GetGem, spread: true, order: -1}}}}
- {{name: Box, ItemBox: {{stockPoints: ./*}}, children: [{{name: Point, repeat: {{count: 2}}}}]}}
- {{name: Zone, template: colony/zone, position: [0, 0, -6], set: {{{}}}, {}}}
)",
                         FilledSlots(), settings, more));
    owner = {};
    return Get<WorkSpace>("Zone");
  }

  /// The places of a room's fifteen slots, each saved with an ant in it.
  std::string FilledSlots() {
    std::string slots;
    for (int i = 0; i < kAnts; ++i) {
      slots += fmt::format("[{}, 0, {}],", i % 5 - 2, -8 - i / 5);
      SaveAnt(SlotPath(i));
    }
    return "[" + slots + "]";
  }

  static std::string SlotPath(int index) { return fmt::format("Room/Slots/Slot{}", index + 1); }

  /// Stands a fighter in the zone, with that as its target.
  static void PutToWork(int index) {
    AntOf(SlotPath(index)).WarpTo(kZonePlace);
    Get<AIAntPack>(SlotPath(index)).SetWorkingPoint(&Get<WorkSpace>("Zone"));
  }

  JobCounter owner;
};

TEST_F(WorkSpaceTest, AdmitsByTheRuleOfItsJob) {
  struct Case {
    const char* type;
    const char* admitted;
    const char* refused;
  };
  for (const Case& c : std::initializer_list<Case>{{"GetFood", "00", "000"},
                                                   {"GetEgg", "", "111"},
                                                   {"GetSand", "21", "210"},
                                                   {"StashFood", "01", "02"},
                                                   {"FeedFood", "111", ""},
                                                   {"SetEgg", "2", "01"},
                                                   {"TrashSand", "10", "12"}}) {
    for (const char* load : {c.admitted, c.refused}) {
      SaveLoad("Player", load);
      WorkSpace& zone = LoadZone(std::string("type: ") + c.type);
      zone.SetWork(&owner, true);
      PlayerAnt().WarpTo(kZonePlace);
      Step();
      EXPECT_EQ(zone.IsSetAnyWorker(), load == c.admitted) << c.type << " with '" << load << "'";
    }
  }
}

TEST_F(WorkSpaceTest, TimesJobsByItsSettings) {
  struct Case {
    const char* settings;
    const char* fields;
    int frames;
    int jobs;
  };
  // Two ants of speed 3 and a job of 3 seconds.
  for (const Case& c : std::initializer_list<Case>{{"", "", 28, 0},
                                                   {"", "", 200, 1},
                                                   {"", "isConstTime: true", 88, 0},
                                                   {"", "isConstTime: true", 92, 1},
                                                   {"playerOnly: true", "", 200, 0},
                                                   {"spread: true", "", 58, 0},
                                                   {"spread: true", "", 130, 4},
                                                   {"spread: true", "firstTimeIsZero: true", 2, 2},
                                                   {"", "isDontAutoRemove: true, baseWorkTime: 2.95", 39, 10}}) {
    WorkSpace& zone =
        LoadZone(std::string("type: Battle, seconds: 3, ") + c.settings, fmt::format("WorkSpace: {{{}}}", c.fields));
    zone.SetWork(&owner, true);
    PutToWork(0);
    PutToWork(1);
    Step(c.frames);
    EXPECT_EQ(owner.total, c.jobs) << c.settings << c.fields << " after " << c.frames << " frames";
  }
}

TEST_F(WorkSpaceTest, AJobIsDoneOnTheFrameItsTimeFillsAndNotOneFrameBefore) {
  // A fighter of speed 3 on a job of 3 seconds, at 32 frames a second: each frame adds exactly 3/32 of a second.
  frameSeconds = 1.0F / 32;
  constexpr int kFramesPerJob = 32;
  for (const bool isSpread : {true, false}) {
    SCOPED_TRACE(isSpread);
    WorkSpace& zone = LoadZone(fmt::format("type: Battle, seconds: 3, spread: {}", isSpread));
    zone.SetWork(&owner, true);
    PutToWork(0);
    const Worker& ant = AntOf(SlotPath(0));
    const auto timer = [&] { return isSpread ? ant.BeginPrimalWorkTime() : zone.BeginWorkTime(); };
    ASSERT_TRUE(WaitUntil([&] { return timer() > 0; }, 1));

    Step(kFramesPerJob - 2);
    EXPECT_FLOAT_EQ(timer(), zone.BaseWorkTime() * (kFramesPerJob - 1) / kFramesPerJob);
    EXPECT_EQ(owner.total, 0);
    Step();
    EXPECT_EQ(owner.total, 1);
  }
}

TEST_F(WorkSpaceTest, AnOwnerThatIsGoneGetsNoFurtherJob) {
  // Two ants finish together in a spread zone, or the zone's own event does away with the owner.
  for (const bool isSpread : {true, false}) {
    SCOPED_TRACE(isSpread);
    WorkSpace& zone = LoadZone(fmt::format("type: Battle, spread: {}", isSpread),
                               "WorkSpace: {firstTimeIsZero: true, isDontAutoRemove: true}");
    VanishingOwner::last = std::make_unique<VanishingOwner>();
    VanishingOwner::jobs = 0;
    if (!isSpread) zone.OnComplete.Add(&zone, VanishingOwner::Vanish);
    zone.SetWork(VanishingOwner::last.get(), true);
    PutToWork(0);
    PutToWork(1);
    Wait(2);
    EXPECT_EQ(VanishingOwner::jobs, isSpread ? 1 : 0);
    EXPECT_FALSE(zone.IsSetAnyWork());
  }
}

TEST_F(WorkSpaceTest, AJobRaisesItsEventsAndEmptiesTheZoneBeforeItsOwnerActs) {
  WorkSpace& zone = LoadZone("type: GetGem");
  JobCounter latecomer;
  zone.SetWork(&owner, true);
  zone.SetWork(&latecomer, true);
  std::string story;
  const auto tell = [&](const char* word) { return [&, word] { story += fmt::format("{}{} ", word, owner.total); }; };
  zone.OnEmptyWorker.Add(&zone, tell("empty"));
  zone.OnComplete.Add(&zone, tell("complete"));
  zone.OnCompleteOneShot.Add(&zone, [&] {
    tell("once")();
    zone.OnCompleteOneShot.Add(&zone, tell("dropped"));
  });

  PlayerAnt().WarpTo(kZonePlace);
  Wait(2);
  EXPECT_FALSE(zone.IsSetAnyWork());
  zone.SetWork(&owner, true);
  Wait(2);
  EXPECT_EQ(story, "complete0 once0 empty0 complete1 empty1 ");
  EXPECT_EQ(latecomer.total, 0);
}

TEST_F(WorkSpaceTest, ThePlayerWorksOnlyWhenStoppedAndInTheFirstOfOverlappingZones) {
  WorkSpace& zone = LoadZone("type: GetGem, seconds: 0.05, spread: true");
  zone.SetWork(&owner, true);
  SteerTo({0, 0, -7});
  EXPECT_EQ(owner.total, 0);

  JobCounter first;
  Get<WorkSpace>("Other").SetWork(&first, true);
  SteerTo(kZonePlace);
  Wait(1);
  EXPECT_GT(first.total, 0);
  EXPECT_EQ(owner.total, 0);

  Find("Other").SetActive(false);
  Wait(0.1F);
  EXPECT_GT(owner.total, 0);
}

TEST_F(WorkSpaceTest, StaysClosedWhileAPreliminaryTaskIsArmed) {
  WorkSpace& zone = LoadZone("type: GetGem", "WorkSpace: {preliminaryTasks: [/Other]}");
  Get<WorkSpace>("Other").SetWork(&owner, false);
  zone.SetWork(&owner, true);
  PlayerAnt().WarpTo(kZonePlace);
  Wait(1);
  EXPECT_TRUE(zone.Active());
  EXPECT_EQ(owner.total, 0);
}

TEST_F(WorkSpaceTest, FifteenDiggersSentToTheDoorAllWorkThere) {
  for (int i = 0; i < kAnts; ++i) SaveLoad(SlotPath(i), "0");
  LoadNest("- {name: Room, template: colony/digger_room, set: {slots: " + FilledSlots() + "}}");
  Wait(30);
  for (int i = 0; i < kAnts; ++i) {
    EXPECT_FALSE(AntOf(SlotPath(i)).HaveAnyItems()) << i;
    EXPECT_EQ(AntOf(SlotPath(i)).HPValue(), 50) << i;
  }
}

TEST_F(WorkSpaceTest, TheDoorTakesThePlayersSandForFreeAndThenLetsGo) {
  SaveLoad("Player", "010");
  LoadNest();
  SteerTo(MapManager::Main()->GetDoorPoint()->Position());
  Wait(1);
  EXPECT_EQ(PlayerAnt().MyBox().ItemSave(), "1");
  EXPECT_EQ(PlayerAnt().HPValue(), 100);
  EXPECT_FALSE(MapManager::Main()->GetDoorPoint()->IsSetAnyWorker());
}

TEST_F(WorkSpaceTest, ADistributorIsOpenWhileItHasItemsAndServesAFullAntAgainOnceItHasRoom) {
  SaveLoad("Player", "00");
  WorkSpace& zone =
      LoadZone("type: GetFood, seconds: 0.1, spread: true, layer: Pickup", "ItemDistributor: {myBox: /Box}");
  ItemBox& source = Get<ItemBox>("Box");
  PlayerAnt().WarpTo(kZonePlace);
  Give(source, "1");
  EXPECT_FALSE(zone.Active());
  Wait(0.3F);
  EXPECT_EQ(PlayerAnt().MyBox().ItemSave(), "001");
  EXPECT_FALSE(zone.Active());

  Give(source, "11");
  Wait(1);
  EXPECT_EQ(source.ItemSave(), "11");
  EXPECT_TRUE(IsShown("Colony/Floating/Full"));
  PlayerAnt().SetBuff(0, 0, 1, 0, 0);
  EXPECT_FALSE(IsShown("Colony/Floating/Full"));
  Wait(1);
  EXPECT_EQ(PlayerAnt().MyBox().ItemSave(), "0011");
}

TEST_F(WorkSpaceTest, AStationTakesNothingForABoxThatIsFull) {
  for (const char* station : {"ItemSweeper: {box: /Box, isAllType: true}", "ItemCollector: {myBox: /Box}"}) {
    for (const auto& [held, left] : {std::pair{"0", "00"}, {"00", "000"}}) {
      SaveLoad("Player", "000");
      prefs.SetString("BoxItem", held);
      LoadZone("type: TrashSand, seconds: 0.1", station);
      PlayerAnt().WarpTo(kZonePlace);
      Wait(1);
      EXPECT_EQ(PlayerAnt().MyBox().ItemSave(), left) << station;
      EXPECT_EQ(Get<ItemBox>("Box").ItemSave(), "00") << station;
    }
  }
}

}  // namespace
}  // namespace game
