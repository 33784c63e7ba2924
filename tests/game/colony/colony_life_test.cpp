// The colony as it is played: shipped templates, a prepared save and a finger.

#include <array>
#include <climits>
#include <limits>

#include "engine/camera/viewpoint.h"
#include "engine/draw/model_view.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/colony/ants/queen.h"
#include "game/colony/hit_point.h"
#include "game/colony/items/item_distributor.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/map_manager.h"
#include "game/colony/work/eat_queue.h"
#include "game/colony/work/ring_cue.h"
#include "game/foundation/level_value.h"
#include "game/foundation/pool_manager.h"
#include "support/colony_test.h"

namespace game {
namespace {

// These paths repeat the room names in LoadColony, and the slot numbers follow the order of the
// positions listed there.
const std::string kFeeder = "Feeders/Slots/Slot1";
const std::string kOtherFeeder = "Feeders/Slots/Slot2";
const std::string kDigger = "Diggers/Slots/Slot1";
const std::string kOtherDigger = "Diggers/Slots/Slot2";
const std::string kFighter = "Fighters/Slots/Slot1";
// The saved count of surplus food, kept apart from the pieces that stand in the store's own
// places.
const std::string kSurplus = "Feeders/Store/BoxFood";

class ColonyLife : public test::ColonyTest {
 protected:
  /// `store` is laid on the store's box.
  void LoadColony(const std::string& store = "{}") {
    // The outer braces of `store` are cut off and the rest is pasted behind the box's name, so
    // "{ItemBox: {}}" gives "{name: Box, ItemBox: {}}". The text must begin and end with its
    // braces. The queen's expLine holds running totals: from 3 to 8 experience she needs 5 more,
    // and from 8 to 20 another 12.
    LoadNest(R"(
- name: Feeders
  template: colony/feeder_room
  position: [-2.5, 0, -5]
  set: {slots: [[-0.3, 0, -0.6], [0.3, 0, -0.6]]}
  children: [{name: Store, children: [{name: Box, )" +
             store.substr(1, store.size() - 2) + R"(}]}]
- {name: Diggers, template: colony/digger_room, position: [2, 0, -5], set: {slots: [[0, 0, 0], [1.5, 0, 0]]}}
- {name: Fighters, template: colony/fighter_room, position: [3, 0, -7]}
- {template: colony/queen, position: [0, 0, -8.5], set: {expLine: [3, 8, 20]}}
)");
  }

  static Queen& TheQueen() { return *Queen::Main(); }
  static AIAntPack& Slot(const std::string& slot) { return Get<AIAntPack>(slot); }
  // Compared by address in the tests, so a result must be this very zone and not one that merely
  // equals it.
  static WorkSpace* FeedingZoneOf(const std::string& slot) { return &AntOf(slot).FoodSweeper().WorkSpace(); }
};

TEST_F(ColonyLife, ThePlayerFeedsTheQueenAndCarriesHerEggToASlotWhoseAntThenWorks) {
  // The player's box takes three pieces, so 30 becomes 27, and the extra second shows that a full
  // box draws no more. Those three pieces are exactly the queen's first threshold, which brings
  // the egg.
  prefs.SetInt(kSurplus, 30);
  LoadColony();
  ItemBox& carried = PlayerAnt().MyBox();

  SteerTo({0, 0, -4});
  SteerTo(Colony().GetFoodBoxPoint(true)->Position());
  ASSERT_TRUE(WaitUntil([&] { return carried.IsMax(); }, 1.5F));
  Wait(1);
  EXPECT_EQ(prefs.GetInt(kSurplus, 0), 27);

  SteerTo(TheQueen().FoodSweeper().Position());
  Wait(3);
  EXPECT_EQ(TheQueen().Exp().Value(), 3) << "no experience without food";
  ASSERT_TRUE(TheQueen().HaveEgg());

  SteerTo(TheQueen().EggDistributor().Position());
  ASSERT_TRUE(WaitUntil([&] { return carried.FindItem(ItemType::Egg); }, 0.5F));
  SteerTo(Find(kFeeder).Position());
  ASSERT_TRUE(WaitUntil([] { return AntOf(kFeeder).IsActive(); }, 1));
  EXPECT_FALSE(Slot(kFeeder).EggSweeper().Object().IsActiveSelf());
  EXPECT_EQ(Sent("AllAntCount").size(), 1U);
  EXPECT_EQ(Sent("FeederAntCount").size(), 1U);
  // The ant counts as active as soon as the egg is handed over, but its body appears only after
  // the egg has landed.
  EXPECT_FALSE(IsShown(kFeeder + "/Ant"));
  Wait(0.6F);
  EXPECT_TRUE(IsShown(kFeeder + "/Ant"));
  EXPECT_FALSE(Queen::IsAnyExistEgg());

  // The feeder now has to bring two more pieces by itself, from 3 to 5, out of the 27 that are
  // left.
  EXPECT_TRUE(WaitUntil([] { return TheQueen().Exp().Value() == 5; }, 60));
  EXPECT_EQ(Colony().GetAllAntCount(), 1);
}

// The two feeders' egg zones overlap between their beds.
TEST_F(ColonyLife, OneEggMakesOneAntEvenBetweenTwoSlots) {
  SaveLoad("Player", "2");
  LoadColony();
  PlayerAnt().WarpTo((Find(kFeeder).Position() + Find(kOtherFeeder).Position()) / 2.0F);
  Step();
  // Guards the premise: unless the ant stands in both zones at once, a count of one ant would
  // prove nothing.
  ASSERT_EQ(PlayerAnt().BeginWorks().size(), 2U);
  Wait(3);
  EXPECT_EQ(Colony().GetAllAntCount(), 1);
}

TEST_F(ColonyLife, ADiggerThatCollapsesAtTheDoorIsFedByAFeederAndGetsUp) {
  SaveAnt(kFeeder);
  SaveAnt(kDigger);
  // The digger sets out with sand and 10 hit points, so it soon collapses at work, and what it
  // carried is gone by then.
  SaveLoad(kDigger, "0");
  prefs.SetInt(kDigger + "/Ant/HitPoint", 10);
  prefs.SetInt(kDigger + "/Ant/Food", INT_MIN);
  prefs.SetInt(kSurplus, 5);
  LoadColony();
  Worker& digger = AntOf(kDigger);

  ASSERT_TRUE(WaitUntil([&] { return digger.IsDie(); }, 20));
  EXPECT_FALSE(digger.HaveAnyItems());
  // It joins the queue once it lies in its own slot, not where it fell, hence the separate wait.
  ASSERT_TRUE(WaitUntil([] { return !EatQueue::Main()->Hungriness().empty(); }, 20));
  EXPECT_LT(glm::distance(digger.Position(), Find(kDigger).Position()), 0.1F);

  ASSERT_TRUE(WaitUntil([&] { return !digger.IsDie(); }, 30));
  EXPECT_EQ(digger.HPValue(), digger.HPGauge().HP().DefaultValue());
  EXPECT_TRUE(EatQueue::Main()->Hungriness().empty());
  EXPECT_FALSE(digger.FoodSweeper().Object().IsActiveSelf());
  // Of the 5 pieces one is eaten and one stays in the feeder's box, which leaves 3. With nobody
  // hungry and a surplus of no more than 10, the feeder has no reason to fetch or deliver again,
  // and the long wait shows that it does not.
  Wait(30);
  EXPECT_EQ(prefs.GetInt(kSurplus, 0), 3) << "one piece was eaten, and the feeder holds the next";
}

TEST_F(ColonyLife, AFighterStashesWhatItCarriesAndGoesHome) {
  SaveAnt(kFighter);
  SaveLoad(kFighter, "1");
  LoadColony();
  ASSERT_TRUE(WaitUntil([] { return Colony().FoodBox()->FindAnyItem(); }, 20));
  EXPECT_EQ(Get<engine::Label>("Feeders/Store/Counter/Text").Text(), "1");
  EXPECT_TRUE(
      WaitUntil([] { return glm::distance(AntOf(kFighter).Position(), Find(kFighter).Position()) < 0.01F; }, 20));
}

TEST_F(ColonyLife, ARestartKeepsEveryBoxLevelAndHitPoint) {
  LoadColony();
  AntOf(kDigger).LevelUp();
  AntOf(kFighter).LevelUp();
  Give(PlayerAnt().MyBox(), "10");
  Give(*Colony().FoodBox(), "11111");
  // 4 passes the first threshold of 3, so she reaches level 1 and has one egg in her box, and both
  // must come back.
  TheQueen().Exp().SetValue(4);
  PlayerAnt().TakeDamage(35, true);
  AntOf(kDigger).TakeDamageWork();
  AntOf(kFighter).AbsoluteDie();
  Step();

  Restart();
  Wait(0.1F);
  EXPECT_EQ(PlayerAnt().MyBox().ItemSave(), "10");
  EXPECT_EQ(PlayerAnt().MyBox().Items().size(), 2U);
  EXPECT_EQ(Get<engine::Label>("Feeders/Store/Counter/Text").Text(), "5");
  EXPECT_EQ(TheQueen().Level().Value(), 1);
  EXPECT_EQ(TheQueen().Exp().Value(), 4);
  EXPECT_EQ(TheQueen().MyBox().Items().size(), 1U);
  EXPECT_EQ(PlayerAnt().HPValue(), 65);
  EXPECT_EQ(AntOf(kDigger).HPValue(), 50);
  EXPECT_TRUE(IsShown(kDigger + "/Ant"));
  EXPECT_FALSE(IsShown(kOtherDigger + "/Ant"));
  // The fighter was saved dead, so it has to be back in the queue for food after the restart.
  ASSERT_EQ(EatQueue::Main()->Hungriness().size(), 1U);
  EXPECT_EQ(EatQueue::Main()->Hungriness().front(), &AntOf(kFighter));
  EXPECT_TRUE(Sent("AntCount").empty()) << "ants that exist already are not reported again";
}

// An empty feeder goes to the store if there is surplus, and otherwise stays at home even when an
// ant is hungry. Half loaded, it fills up first while an ant is hungry and there is surplus; with
// none left it takes what it has to the hungry ant. Full, it serves the hungry before the queen,
// and her only when the surplus is above 10 and she may eat: 11 sends it to her, 10 keeps it at
// home.
TEST_F(ColonyLife, AFeederChoosesByItsLoadTheSurplusTheHungryAndTheQueen) {
  enum class Goal { Home, Store, Hungry, Queen };
  struct Case {
    const char* load;  // in a box for two
    int surplus;
    bool isAntHungry;
    bool mayQueenEat;
    Goal goal;
  };
  for (const Case& c : std::initializer_list<Case>{{"", 0, true, true, Goal::Home},
                                                   {"", 1, false, false, Goal::Store},
                                                   {"1", 11, true, true, Goal::Store},
                                                   {"1", 10, true, true, Goal::Store},
                                                   {"1", 0, true, true, Goal::Hungry},
                                                   {"1", 10, false, true, Goal::Home},
                                                   {"11", 50, true, true, Goal::Hungry},
                                                   {"11", 10, false, true, Goal::Home},
                                                   {"11", 11, false, true, Goal::Queen},
                                                   {"11", 11, false, false, Goal::Home}}) {
    SCOPED_TRACE(testing::Message() << "load '" << c.load << "', surplus " << c.surplus << ", hungry "
                                    << c.isAntHungry);
    SaveAnt(kFeeder);
    // Starts the feeder with an empty box, so it holds just the pieces enqueued below.
    SaveLoad(kFeeder, "");
    // Food that stands in the store's own places is no surplus.
    prefs.SetString("Feeders/Store/BoxItem", "11");
    prefs.SetInt(kSurplus, c.surplus);
    LoadColony(
        R"({ItemBox: {stockPoints: [Places/*]}, children: [{name: Places, children: [{name: At, at: [[0, 0, 0], [0.2, 0, 0]]}]}]})");
    ItemBox& box = AntOf(kFeeder).MyBox();
    // With two places, "1" is half a load and "11" a full one.
    box.SetMaxItemCount(2, Worker::kStackStep);
    // Counts the characters up to the terminating zero; each one stands for a piece of food,
    // whichever digit it is.
    for (std::size_t i = 0; c.load[i] != 0; ++i) box.Enqueue(Item::TakeFromPool(ItemType::Food));
    if (c.isAntHungry) Colony().AddHungry(AntOf(kDigger));
    TheQueen().AbsoluteEatLock(!c.mayQueenEat);

    // In the order of Goal, whose values serve as the index. Home is null, since FindWork returns
    // null when there is nothing to do.
    const std::array<WorkSpace*, 4> goals{nullptr, Colony().GetFoodBoxPoint(true), FeedingZoneOf(kDigger),
                                          &TheQueen().FoodSweeper()};
    EXPECT_EQ(Slot(kFeeder).FindWork(WorkerType::Sheff), goals.at(static_cast<std::size_t>(c.goal)));
  }
}

TEST_F(ColonyLife, AFeederKeepsTheNearestHungryAntItClaimedUntilThatIsRevived) {
  SaveAnt(kFeeder);
  SaveAnt(kOtherFeeder);
  LoadColony();
  Worker& first = AntOf(kFeeder);
  Worker& second = AntOf(kOtherFeeder);

  Colony().AddHungry(AntOf(kFighter));
  Colony().AddHungry(AntOf(kOtherDigger));
  // The first feeder claims the fighter and moves on to the other digger only when the fighter
  // leaves the list. The second feeder then gets null, because the one hungry ant left is already
  // claimed.
  EXPECT_EQ(Colony().GetHungryAnt(first), FeedingZoneOf(kFighter));
  Colony().RemoveHungryAnt(AntOf(kFighter));
  EXPECT_EQ(Colony().GetHungryAnt(first), FeedingZoneOf(kOtherDigger));
  EXPECT_EQ(Colony().GetHungryAnt(second), nullptr);

  Colony().AddHungry(AntOf(kFighter));
  Colony().AddHungry(AntOf(kDigger));
  // Asking again returns the claimed ant even though others are free now, while the second feeder
  // gets the nearest of the unclaimed.
  EXPECT_EQ(Colony().GetHungryAnt(first), FeedingZoneOf(kOtherDigger));
  EXPECT_EQ(Colony().GetHungryAnt(second), FeedingZoneOf(kDigger));
}

TEST_F(ColonyLife, AHungryAntThatNoWalkReachesRanksLast) {
  SaveAnt(kFeeder);
  LoadColony();
  // In the soil just beside the feeder, which gets to the wall in a few steps.
  FeedingZoneOf(kDigger)->Object().SetPosition({-7, 0, -5.6F});
  Colony().AddHungry(AntOf(kDigger));
  Colony().AddHungry(AntOf(kFighter));
  EXPECT_EQ(Colony().GetHungryAnt(AntOf(kFeeder)), FeedingZoneOf(kFighter));
}

TEST_F(ColonyLife, RequestsAreServedOnceAFrameAndRepeatedOnceAfterThreeSeconds) {
  LoadColony();
  int passes = 0;
  Colony().OnAnyAntAIUpdate.Add(&Colony(), [&] { ++passes; });
  // Five requests for one type within a frame merge into one pass, and the other type adds a
  // second: 2. Each is repeated once about three seconds later: 4. If repeats caused further
  // repeats, the count would keep growing during the ten seconds.
  for (int i = 0; i < 5; ++i) Colony().AIUpdateRequest(WorkerType::Sheff);
  Colony().AIUpdateRequest(WorkerType::Battle);
  Wait(1);
  EXPECT_EQ(passes, 2);
  Wait(10);
  EXPECT_EQ(passes, 4) << "diggers were never requested";
}

TEST_F(ColonyLife, TheQueenWaitsForHerEggToBeUsedBeforeLevellingAgain) {
  prefs.SetInt("Queen/Exp", 7);
  SaveLoad("Player", "111");
  LoadColony();
  // The label shows the level plus one, and the bar counts from the last threshold: 7 experience
  // is level 1, shown as 2, with 7 - 3 = 4 of 8 - 3 = 5.
  const auto labels = [] {
    return Get<engine::Label>("Queen/Gauge/Level/Text").Text() + ": " + Get<engine::Label>("Queen/Gauge/Text").Text();
  };
  // Waits until the egg has come to rest, then takes it out as if it had been used. There must be
  // an egg in her box, because the dequeued pointer is used unchecked.
  const auto useEgg = [this] {
    Wait(0.6F);
    TheQueen().MyBox().DequeueAnyItem()->ReturnToPool();
  };
  EXPECT_EQ(labels(), "2: 4 / 5");

  PlayerAnt().WarpTo(TheQueen().FoodSweeper().Position());
  // One piece brings her from 7 to 8. She then stops eating because her first egg is still out, so
  // two of the three pieces stay with the player.
  Wait(3);
  EXPECT_EQ(labels(), "2: 5 / 5");
  EXPECT_EQ(PlayerAnt().MyBox().ItemSave(), "11");
  Restart();
  EXPECT_EQ(labels(), "2: 5 / 5") << "the restored egg is still out";

  PlayerAnt().WarpTo(TheQueen().FoodSweeper().Position());
  // With the egg gone she reaches the next level at once: 8 - 8 = 0 of 20 - 8 = 12. She can eat
  // again, and the two pieces kept back make it 2.
  useEgg();
  EXPECT_EQ(labels(), "3: 0 / 12");
  EXPECT_EQ(Sent("QueenLevel").size(), 1U);
  Wait(3);
  EXPECT_EQ(labels(), "3: 2 / 12");

  // The last threshold is behind her, so the labels show MAX and her feeding zone closes.
  TheQueen().DebugLevelUp();
  useEgg();
  EXPECT_EQ(labels(), "MAX: MAX");
  EXPECT_FALSE(TheQueen().FoodSweeper().Active());

  // Her level stands apart from the bar, and its text, which shrinks to fit its box, within the round.
  const engine::Rect bar = Get<engine::UiRect>("Queen/Gauge").LocalRect();
  const auto& level = Get<engine::UiRect>("Queen/Gauge/Level");
  const engine::Vec2 at(level.Object().LocalPosition());
  // The level's rectangle is relative to its own object, so adding that object's position brings
  // it into the gauge's space, where it can be compared with the bar.
  const engine::Rect round{level.LocalRect().x + at.x, level.LocalRect().y + at.y, level.LocalRect().width,
                           level.LocalRect().height};
  const engine::Rect text = Get<engine::Label>("Queen/Gauge/Level/Text").Look().padding.Shrink(round);
  EXPECT_GE(bar.x - round.Max().x, 3) << "a gap apart from the bar";
  // A corner is the part of the text farthest from the centre, so if it is within the radius the
  // whole text is.
  EXPECT_LE(glm::length(text.Max() - text.Center()), round.width / 2) << "the text's corners within the round";
}

// Her next threshold is reached, so only an egg that is out anywhere holds her back, and it does until it has hatched.
TEST_F(ColonyLife, TheQueenLaysNoEggWhileThePlayerCarriesOneAndLaysWhenItHasHatched) {
  const struct {
    const char* carried;
    bool laysAtOnce;
  } rows[] = {{"", true}, {"2", false}, {"21", false}, {"112", false}};
  for (const auto& [carried, laysAtOnce] : rows) {
    SCOPED_TRACE(std::string("carrying ") + carried);
    // Level 2 and the laid egg of the row before would otherwise be loaded again and decide this
    // one.
    for (const engine::PrefRow& row : prefs.Rows()) prefs.DeleteKey(row.key);
    prefs.SetInt("Queen/Level", 1);
    prefs.SetInt("Queen/Exp", 8);
    SaveLoad("Player", carried);
    LoadColony();
    // Asks for both the new level and an egg in her own box, so the egg the player carries does
    // not count.
    const auto laid = [] { return TheQueen().Level().Value() == 2 && TheQueen().HaveEgg(); };
    EXPECT_EQ(laid(), laysAtOnce);
    if (laysAtOnce) continue;

    // A feeding is another moment at which she might lay, so the rule is checked there as well as
    // on loading.
    TheQueen().ICompleteAction(PlayerAnt());
    Wait(1);
    EXPECT_EQ(TheQueen().Level().Value(), 1) << "she laid at a feeding";
    EXPECT_FALSE(TheQueen().HaveEgg());
    EXPECT_TRUE(PlayerAnt().MyBox().FindItem(ItemType::Egg));

    PlayerAnt().WarpTo(Find(kFeeder).Position());
    ASSERT_TRUE(WaitUntil([] { return AntOf(kFeeder).IsActive(); }, 2));
    EXPECT_FALSE(laid()) << "the egg is on its bed until the ant is out";
    EXPECT_TRUE(WaitUntil(laid, 2));
  }
}

TEST_F(ColonyLife, AnEggPickedUpWhileFoodFliesToTheQueenIsKept) {
  SaveLoad("Player", "111");
  LoadColony();
  ItemBox& carried = PlayerAnt().MyBox();
  // No frame passes between this call and the next, so the egg enters the box while the food is
  // still in flight. One piece leaves "111" and the egg joins behind: "112".
  TheQueen().ICompleteAction(PlayerAnt());
  Give(carried, "2");
  EXPECT_EQ(carried.ItemSave(), "112");
  EXPECT_TRUE(carried.FindItem(ItemType::Egg));
}

TEST_F(ColonyLife, TheCarriedEggRidesOnTopOfTheLoadWhateverIsPickedUpAfterIt) {
  SaveLoad("Player", "2");
  LoadColony();
  ItemBox& carried = PlayerAnt().MyBox();
  // Eight places hold the egg and all that follows: 1 + 2 + 1 + 3 pieces.
  carried.SetMaxItemCount(8, {0, 0.25F, 0});
  // Drawn after the rest, since it stands higher, and its middle above theirs on the screen, on the ant's back.
  const auto isEggOnTop = [&] {
    Step();
    const Item* egg = nullptr;
    // Starts at the lowest value, so an egg that is carried alone passes as well.
    float highest = std::numeric_limits<float>::lowest();
    float highestOnScreen = std::numeric_limits<float>::lowest();
    for (const Item* item : carried.Items()) {
      if (item->Type() == ItemType::Egg) {
        egg = item;
      } else {
        highest = std::max(highest, item->Position().y);
        highestOnScreen = std::max(highestOnScreen, engine::Viewpoint::DrawnAt(item->Position()).z);
      }
    }
    return egg != nullptr && egg->Position().y > highest &&
           engine::Viewpoint::DrawnAt(egg->Position()).z > highestOnScreen &&
           engine::FlatDistance(egg->Position(), carried.Position()) < 0.01F;
  };
  EXPECT_TRUE(isEggOnTop());
  for (const std::string_view more : {"1", "11", "0", "111"}) {
    Give(carried, more);
    EXPECT_TRUE(isEggOnTop()) << carried.ItemSave();
  }
  // Taking a piece from below leaves a gap, and the rest need the length of one jump to settle, so
  // the check comes after it.
  PoolManager::RePool(*carried.DequeueItem(ItemType::Food));
  Wait(Item::JumpAnimateDuration);
  EXPECT_TRUE(isEggOnTop()) << "once the rest is sorted down";
}

TEST_F(ColonyLife, ARingIsLitWhileThePlayerLoadedAsItIsWouldBeTakenInThereAndDimOtherwise) {
  struct Case {
    std::string_view zone;
    std::string_view load;  // in a box for three
    bool isLit;
  };
  // The door wants sand, the stash food, and the queen at least one piece of food among whatever
  // else is carried. Taking wants a free place, so "1" lights that ring and "111" fills the box
  // and dims it.
  const std::array cases{
      Case{"Colony/Door", "", false},           Case{"Colony/Door", "0", true},
      Case{"Feeders/Store/Stash", "02", false}, Case{"Feeders/Store/Stash", "1", true},
      Case{"Feeders/Store/Take", "1", true},    Case{"Feeders/Store/Take", "111", false},
      Case{"Queen/Feeding", "", false},         Case{"Queen/Feeding", "201", true},
  };
  // Stock in the store, so that a dim ring at Take comes from the full box and not from an empty
  // store.
  prefs.SetInt(kSurplus, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} with {}", c.zone, c.load));
    SaveLoad("Player", std::string(c.load));
    LoadColony();
    Step(2);
    EXPECT_EQ(Get<RingCue>(std::string(c.zone)).IsLit(), c.isLit);
    const float alpha = Get<engine::ModelView>(std::string(c.zone) + "/Marking/Ring").Tint().a;
    EXPECT_EQ(alpha == 1, c.isLit);
  }
}

// The door tests its rule as the ant comes on: one loaded while it stands there is not taken in, and its ring says so.
TEST_F(ColonyLife, ARingThatTheAntStandsOnUntakenIsDimUntilItStepsOffAndOnAgain) {
  LoadColony();
  const Vec3 door = MapManager::Main()->GetDoorPoint()->Position();
  const RingCue& cue = Get<RingCue>("Colony/Door");
  PlayerAnt().WarpTo(door);
  Step(2);
  EXPECT_FALSE(cue.IsLit()) << "empty-handed";
  // The sand arrives while the ant is already on the door, so the check it failed on coming on is
  // not made again until it has left.
  Give(PlayerAnt().MyBox(), "0");
  Wait(0.5F);
  EXPECT_EQ(PlayerAnt().MyBox().ItemSave(), "0") << "the door took an ant in that came on without sand";
  EXPECT_FALSE(cue.IsLit()) << "standing on it untaken";
  PlayerAnt().WarpTo(door + Vec3(0, 0, -2));
  Step(2);
  EXPECT_TRUE(cue.IsLit()) << "off it, with sand";
  PlayerAnt().WarpTo(door);
  EXPECT_TRUE(WaitUntil([] { return PlayerAnt().MyBox().ItemSave().empty(); }, 2)) << "back on, the sand goes out";
}

TEST_F(ColonyLife, AnEmptyBedHasAHollowForAnEggThatGlowsWhileThePlayerCarriesOneAndATakenBedACover) {
  SaveAnt(kOtherFeeder);
  LoadColony();
  const auto looks = [](const std::string& slot) {
    SceneObject& station = Get<AIAntPack>(slot).EggSweeper().Object();
    return fmt::format("hollow {}, glow {}, cover {}", station.IsActiveInHierarchy(),
                       station.Find("Egg/Marking/Glow")->IsActiveInHierarchy(), IsShown(slot + "/Bed/Cover"));
  };
  Step(2);
  EXPECT_EQ(looks(kFeeder), "hollow true, glow false, cover false");
  EXPECT_EQ(looks(kOtherFeeder), "hollow false, glow false, cover true") << "its ant is at home or not";

  Give(PlayerAnt().MyBox(), "2");
  EXPECT_EQ(looks(kFeeder), "hollow true, glow true, cover false");
  EXPECT_EQ(looks(kOtherFeeder), "hollow false, glow false, cover true");

  SteerTo(Find(kFeeder).Position());
  ASSERT_TRUE(WaitUntil([] { return AntOf(kFeeder).IsActive(); }, 1));
  Step(2);
  EXPECT_EQ(looks(kFeeder), "hollow false, glow false, cover true");
}

TEST_F(ColonyLife, TheQueenHeldUpByHerEggShowsItWhereSheEatsAndOnHerGaugeTillItIsUsed) {
  // 8 passes both the first and the second threshold, yet she gains one level and lays one egg.
  // That egg holds back the second, which is what the signs show.
  prefs.SetInt("Queen/Exp", 8);
  LoadColony();
  const auto signs = [this] {
    Step();
    return fmt::format("waiting {}, gauge {}, eats {}", IsShown("Queen/Waiting"), IsShown("Queen/Gauge/Egg"),
                       TheQueen().FoodSweeper().Active());
  };
  ASSERT_EQ(TheQueen().Level().Value(), 1);
  EXPECT_EQ(signs(), "waiting true, gauge true, eats false") << "her egg is in her box";

  SteerTo(TheQueen().EggDistributor().Position());
  ASSERT_TRUE(WaitUntil([] { return PlayerAnt().MyBox().FindItem(ItemType::Egg); }, 1));
  EXPECT_EQ(signs(), "waiting true, gauge true, eats false") << "the player carries her egg";

  SteerTo(Find(kFeeder).Position());
  ASSERT_TRUE(WaitUntil([] { return AntOf(kFeeder).IsActive(); }, 1));
  // She moves on when the egg has landed on the bed, not when it leaves the player.
  Wait(Item::JumpAnimateDuration);
  EXPECT_EQ(TheQueen().Level().Value(), 2) << "once the egg has landed";
  // Laying again puts a new egg in her box, but 8 is short of the next threshold of 20, so nothing
  // holds her up and she eats.
  EXPECT_EQ(signs(), "waiting false, gauge false, eats true");
}

TEST_F(ColonyLife, HostileSavedLevelsNeitherCrashNorWasteAnEgg) {
  // The lowest and the highest int would overflow in a careless sum or step, and -1 would be a bad
  // index.
  for (const int value : {INT_MIN, -1, INT_MAX}) {
    SCOPED_TRACE(value);
    for (const std::string& key :
         {std::string("Queen/Level"), std::string("Queen/Exp"), kSurplus, kDigger + "/Ant/Level",
          kFeeder + "/Ant/HitPoint", std::string("Player/Ant/Level")}) {
      prefs.SetInt(key, value);
    }
    SaveAnt(kFeeder);
    LoadColony();
    AntOf(kDigger).LevelUp();
    for (int i = 0; i < 3; ++i) TheQueen().ICompleteAction(PlayerAnt());
    Wait(4);
    EXPECT_TRUE(PlayerAnt().IsActive());
    EXPECT_TRUE(IsShown(kDigger + "/Ant"));
    // Both negative levels end at 1, while INT_MAX stays as it was and does not wrap round to a
    // negative number.
    EXPECT_EQ(TheQueen().Level().Value(), value < 0 ? 1 : INT_MAX);
    // Her egg is saved under its own key, which the loop above does not overwrite, and an egg left
    // there would keep her from laying in the next pass.
    prefs.DeleteKey("Queen/EggStand/BoxItem");
  }
}

}  // namespace
}  // namespace game
