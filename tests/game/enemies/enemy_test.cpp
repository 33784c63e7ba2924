/*
 * Puts insects on the surface and follows them through fight, butchering and food box, with the
 * player ant or fighters at work on them. Tests place the ants and then either wait for the work
 * to be done or push an insect on with Kill, Butcher and Advance. An insect's current mode decides
 * which of its zones GetWorkPoint returns, so the zone is asked for again after each change of
 * mode. Others restart from a save, damaged or not, or count strikes frame by frame.
 */
#include "game/enemies/enemy.h"

#include "engine/draw/model_view.h"
#include "engine/physics/collider.h"
#include "game/colony/ants/player.h"
#include "game/colony/map_manager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/enemies/surface_test.h"
#include "support/player_body.h"

namespace game {
namespace {

class Enemies : public SurfaceTest {
 protected:
  // Looked up on each call, because tests that begin or restart several times must not hold on to
  // an insect of an earlier scene.
  static Enemy& Ladybird() { return Registry().GetTutorialEnemy(); }
};

TEST_F(Enemies, ThePlayerFightsButchersAndCarriesOffAnInsect) {
  Begin();
  Enemy& enemy = Registry().EmitTutorialEnemy(-8);
  const int health = PlayerAnt().HPValue();
  Stand(-4);
  ASSERT_TRUE(WaitUntil([&] { return enemy.BattleArea().IsSetAnyWorker(); }, 60));
  // The insect stops to fight and must not have moved from here when its body is ready to be
  // butchered.
  const float stoppedAt = enemy.Position().x;
  EXPECT_EQ(enemy.Priority(), 1101);

  ASSERT_TRUE(WaitUntil([&] { return enemy.BeginMode() == Mode::Butcher; }, 20));
  EXPECT_EQ(enemy.Position().x, stoppedAt);
  EXPECT_LT(PlayerAnt().HPValue(), health);
  std::vector<Mode> modesAtFood;
  // Notes the mode at each change in the food box. If the food came first and the mode after it,
  // the first entry would not be FoodBox.
  enemy.FoodBox().MyBox().OnChangeValue.Add(&enemy, [&](ItemBox&) { modesAtFood.push_back(enemy.BeginMode()); });
  ASSERT_TRUE(WaitUntil([&] { return enemy.BeginMode() == Mode::FoodBox; }, 20));
  ASSERT_FALSE(modesAtFood.empty());
  EXPECT_EQ(modesAtFood.front(), Mode::FoodBox) << "the body is a box of food before the first food lands in it";
  const int food = Registry().GetActiveFoodCount();

  StandIn(*enemy.GetWorkPoint());
  ASSERT_TRUE(WaitUntil([&] { return PlayerAnt().MyBox().IsMax(); }, 10));
  // What the player took must be missing from the box, with nothing lost or doubled on the way.
  EXPECT_EQ(enemy.FoodBoxCount(), food - PlayerAnt().MyBox().Capacity());
}

// On the surface the player ant heads along the ground. Its middle stands within the marking, half its body on the
// marking's end, the edge of its body on it, and its body clear of it, on either side, heading to the insect.
TEST_F(Enemies, EachOfAnInsectsZonesTakesInThePlayerWhereverItsBodyLiesOnTheMarkingAsDrawn) {
  // Distances are in body lengths outward from the marking's end. With the end at 1 and a body
  // reaching 0.5 ahead, 0.85 puts the middle at 1.425 and the front at 0.925, just inside; 1.2
  // puts the front at 1.1, outside.
  constexpr std::array kStances{std::pair{-0.5F, true}, std::pair{0.5F, true}, std::pair{0.85F, true},
                                std::pair{1.2F, false}};
  Begin();
  Enemy& enemy = Registry().EmitTutorialEnemy(-8);
  Stand(-4);
  ASSERT_TRUE(WaitUntil([&] { return enemy.BattleArea().IsSetAnyWorker(); }, 60));
  ItemBox& carried = PlayerAnt().MyBox();
  int places = 0;
  for (const Mode mode : {Mode::Battle, Mode::Butcher, Mode::FoodBox}) {
    // One insect goes through all three modes, and these helpers lead only from one to the next,
    // so the modes must be listed in this order.
    if (mode == Mode::Butcher) Kill(enemy);
    if (mode == Mode::FoodBox) Butcher(enemy);
    ASSERT_EQ(enemy.BeginMode(), mode);
    WorkSpace& zone = *enemy.GetWorkPoint();
    auto& marking = *zone.Object().Find("Marking")->Get<engine::ModelView>();
    // The marking is one unit wide.
    const float drawn = glm::length(Vec3(marking.Matrix() * engine::Vec4(0.5F, 0, 0, 0)));
    EXPECT_NEAR(drawn, zone.Object().Get<engine::Collider>()->Outline().halfSize.x, 0.005F) << zone.Object().Path();
    for (const float side : {-1.0F, 1.0F}) {
      for (const auto& [bodies, isAdmitted] : kStances) {
        // Standing aside first makes each stance a fresh entry, with nothing kept from the one
        // before.
        Stand(kAside);
        // Food still jumping into the player's box has to land before the box is emptied, or it
        // would turn up in the next stance.
        Wait(Item::JumpAnimateDuration + 0.05F);
        while (Item* item = carried.DequeueAnyItem()) PoolManager::RePool(*item);
        Step();
        Stand(zone.Position().x + side * (drawn + bodies * test::kBodyReachAhead));
        test::Face(PlayerAnt(), {-side, 0});
        Step(2);
        ++places;
        const auto& workers = zone.BeginWorkers();
        EXPECT_EQ(std::find(workers.begin(), workers.end(), &PlayerAnt()) != workers.end(), isAdmitted)
            << zone.Object().Path() << " with its middle " << bodies << " bodies out from the marking's end";
        // Keeps the work from adding up over the stances until it completes and the insect changes
        // its mode.
        zone.ResetWorkTimer();
      }
    }
  }
  // Three modes, two sides and four stances; a loop that was cut short would show here.
  EXPECT_EQ(places, 24);
}

// A person drags along the ground toward the insect and lifts the finger once the ant is drawn on a marking, from
// either side, at 20, 60 and 144 frames a second. The ant then turns to its work and must stay taken in while it does.
TEST_F(Enemies, EachOfAnInsectsZonesStartsItsWorkWhenADragEndsWithThePlayersBodyOnTheMarking) {
  constexpr float kApproach = 1.5F;
  constexpr float kLongestDrag = 2;
  constexpr float kLongestJob = 4;
  constexpr float kWellUnderWay = 0.6F;
  const Vec2 thumb{270, 300};
  Begin();
  Enemy& enemy = Registry().EmitTutorialEnemy(-8);
  Stand(-4);
  ASSERT_TRUE(WaitUntil([&] { return enemy.BattleArea().IsSetAnyWorker(); }, 60));
  const engine::Collider& body = *PlayerAnt().Object().Get<engine::Collider>();
  int drags = 0;
  for (const Mode mode : {Mode::Battle, Mode::Butcher, Mode::FoodBox}) {
    if (mode == Mode::Butcher) Kill(enemy);
    if (mode == Mode::FoodBox) Butcher(enemy);
    ASSERT_EQ(enemy.BeginMode(), mode);
    WorkSpace& zone = *enemy.GetWorkPoint();
    const engine::Collider& trigger = *zone.Object().Get<engine::Collider>();
    // A job may complete and its timer start again between two looks at the progress, so
    // completion is noted separately.
    bool isDone = false;
    // The handler has no owner that would end it and refers to local variables, so it is removed
    // by hand before they go out of scope.
    const auto done = zone.OnComplete.Add(engine::Owner::Nobody(), [&] {
      const auto& workers = zone.BeginWorkers();
      isDone |= std::find(workers.begin(), workers.end(), &PlayerAnt()) != workers.end();
    });
    for (const float rate : {20.0F, 60.0F, 144.0F}) {
      frameSeconds = 1 / rate;
      for (const float side : {-1.0F, 1.0F}) {
        SCOPED_TRACE(fmt::format("{} from the {} at {}", zone.Object().Path(), side < 0 ? "left" : "right", rate));
        Stand(kAside);
        Wait(Item::JumpAnimateDuration + 0.05F);
        while (Item* item = PlayerAnt().MyBox().DequeueAnyItem()) PoolManager::RePool(*item);
        zone.ResetWorkTimer();
        Stand(zone.Position().x + side * (trigger.Outline().halfSize.x + kApproach));
        test::Face(PlayerAnt(), {-side, 0});
        Step();
        // Cleared only now, so that work completed before this drag does not count for it.
        isDone = false;
        Press(thumb);
        // The finger moves toward the insect: from the left, where side is -1, it goes 250 pixels
        // to the right.
        DragTo(thumb + Vec2(-side * 250, 0));
        // Ends on the first frame in which the outlines touch, so the finger is lifted with as
        // little overlap as the frame rate allows.
        const bool isReached = WaitUntil([&] { return trigger.Outline().Touches(body.Outline()); }, kLongestDrag);
        // Comes before the check, so that a drag that fell short does not leave the finger down.
        Release();
        ASSERT_TRUE(isReached);
        ++drags;
        const auto isWellUnderWay = [&] {
          // Spread work keeps its progress with each worker, other work with the zone.
          const float progress = zone.IsSpreadWork() ? PlayerAnt().BeginPrimalWorkTime() : zone.BeginWorkTime();
          return isDone || (zone.IsSetAnyWorker() && progress >= kWellUnderWay * zone.BaseWorkTime());
        };
        EXPECT_TRUE(WaitUntil(isWellUnderWay, kLongestJob)) << "stopped at " << PlayerAnt().Position().x;
      }
    }
    zone.OnComplete.Remove(done);
    // Back to the usual rate before Kill and Butcher bring on the next mode.
    frameSeconds = 1.0F / 60;
  }
  // Three modes, three frame rates and two sides.
  EXPECT_EQ(drags, 18);
}

TEST_F(Enemies, AnAntThrowingSandOutAtTheDoorIsNeitherStruckNorHandedFoodByAnInsectOverTheShaft) {
  SaveLoad("Player", "000");
  Begin();
  const EnemyList all = Registry().AllEnemies();
  Enemy& pile = *all[0];
  Enemy& biter = *all[1];
  pile.Spawn(0, Mode::Battle);
  Kill(pile);
  Butcher(pile);
  biter.Spawn(0, Mode::Battle);
  biter.Object().SetPosition({0, -1, 0});
  biter.Flip(true);
  Step();
  // Moves the insect by the distance between it and its fight. If it stands at 0 and the fight
  // lies at 1.5, it goes to -1.5 and the fight to 0. It has to be flipped beforehand, since the
  // measured distance depends on the way it faces.
  biter.Object().SetPosition({biter.Position().x - biter.BattleArea().Position().x, -1, 0});
  Step();
  ASSERT_NEAR(biter.BattleArea().Position().x, 0, 0.1F) << "its fight is right over the shaft";
  const int food = pile.FoodBoxCount();
  const int health = PlayerAnt().HPValue();

  // Food and health are noted before the ant arrives, so anything that happens at the door shows
  // as a difference.
  PlayerAnt().Object().Get<engine::NavAgent>()->Warp(MapManager::Main()->GetDoorPoint()->Position());
  Wait(2);
  EXPECT_FALSE(PlayerAnt().MyBox().FindAnyItem()) << "the sand is out, and no food came in its place";
  EXPECT_EQ(pile.FoodBoxCount(), food);
  EXPECT_EQ(PlayerAnt().HPValue(), health);
  EXPECT_FALSE(biter.BattleArea().IsSetAnyWorker());
}

TEST_F(Enemies, AnInsectPacesItsBandWithItsZonesOnTheAntsPath) {
  // Crossing the band may take minutes of game time, so long frames keep the number of steps down.
  frameSeconds = 0.1F;
  Begin();
  Stand(kAside);
  Enemy& enemy = Registry().EmitTutorialEnemy(-8);
  for (const float edge : {8.0F, -8.0F, 8.0F}) {
    // Waits until the insect has turned its back on this edge. It must still be at the edge then,
    // since it turns there and nowhere earlier.
    ASSERT_TRUE(WaitUntil([&] { return enemy.Object().Right().x * edge < 0; }, 320));
    EXPECT_NEAR(enemy.Position().x, edge, 0.1F);
    Step();
    EXPECT_EQ(enemy.Position().y, -1);
    // The body walks one unit below the ants' path, so the zone has to be raised to meet it.
    EXPECT_NEAR(enemy.BattleArea().Position().y, 0, 1e-3F);
    EXPECT_NEAR(enemy.BattleArea().Position().z, 0.1F, 1e-3F);
  }
}

// Their bars are signs, which the screen lays out apart (`ArrangeSigns`).
TEST_F(Enemies, SeveralInOnePlaceDoNotHideEachOther) {
  Begin();
  Stand(kAside);
  const EnemyList all = Registry().AllEnemies();
  for (Enemy* enemy : all) {
    enemy->Spawn(-8, Mode::Battle);
    // Puts all of them on exactly the same point, the hardest case for keeping them apart.
    enemy->Object().SetPosition({-8, -1, 0});
  }
  Step();
  for (Enemy* enemy : all) enemy->TakeDamage(1);
  Step(2);
  // Reads the drawn body and not the insect itself, whose own position is the shared one.
  const auto place = [&](std::size_t index, const char* part) { return all[index]->Object().Find(part)->Position(); };
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GT(std::abs(place(i, "Body").x - place(j, "Body").x), 0.5F) << "half a body apart or more";
    }
  }
}

TEST_F(Enemies, FightersGoForTheFoughtThenTheLatestModeThenTheNearest) {
  Begin();
  Stand(kAside);
  EXPECT_EQ(Registry().GetActiveEnemy(), nullptr);
  const EnemyList all = Registry().AllEnemies();
  all[0]->Spawn(12, Mode::Battle);
  all[1]->Spawn(-3, Mode::Battle);
  all[2]->Spawn(-12, Mode::Battle);
  Step();
  // All three are in the same mode, so distance decides: -3 is nearer than 12 or -12.
  EXPECT_EQ(Registry().GetActiveEnemy(), all[1]);
  Kill(*all[0]);
  // Each step from here sets a stronger rule against the weaker ones: a later mode wins over a
  // nearer insect, the latest mode over an earlier one, and an insect being fought over both.
  EXPECT_EQ(Registry().GetActiveEnemy(), all[0]);
  Advance(*all[2], Mode::FoodBox);
  EXPECT_EQ(Registry().GetActiveEnemy(), all[2]);
  StandIn(all[1]->BattleArea());
  Step(2);
  EXPECT_EQ(Registry().GetActiveEnemy(), all[1]);
}

TEST_F(Enemies, AFighterCarriesNoFoodIntoAFightButFetchesMoreTillItsFull) {
  // The order must match the goals array below, as the test compares positions. A work space that
  // is not in the array gives 5.
  enum class Goal { Home, Store, Fight, Butchering, Food };
  struct Case {
    std::optional<Mode> insect;
    // One item leaves room in a box for two. That sends a fighter to the store before a fight, but
    // lets it go on butchering or fetching.
    int load;  // food items in a box for two, -1 for a full box
    Goal goal;
  };
  const std::string fighter = "Fighters/Slots/Slot1";
  for (const Case& c : std::initializer_list<Case>{{std::nullopt, 0, Goal::Home},
                                                   {std::nullopt, 1, Goal::Store},
                                                   {Mode::Battle, 0, Goal::Fight},
                                                   {Mode::Battle, 1, Goal::Store},
                                                   {Mode::Butcher, 0, Goal::Butchering},
                                                   {Mode::Butcher, 1, Goal::Butchering},
                                                   {Mode::Butcher, -1, Goal::Store},
                                                   {Mode::FoodBox, 1, Goal::Food},
                                                   {Mode::FoodBox, -1, Goal::Store}}) {
    SCOPED_TRACE(testing::Message() << "insect " << (c.insect ? static_cast<int>(*c.insect) : -1) << ", load "
                                    << c.load);
    ClearSave();
    // Has to be saved before Begin, which loads the colony with this ant in its slot.
    SaveAnt(fighter);
    Begin(R"(
- {name: Fighters, template: colony/fighter_room, position: [3, 0, -7]}
- {name: Feeders, template: colony/feeder_room, position: [-2.5, 0, -5]}
)");
    Stand(kAside);
    if (c.insect) {
      Advance(Registry().EmitTutorialEnemy(-8), *c.insect);
      Step();
      ASSERT_EQ(Ladybird().BeginMode(), *c.insect);
    }

    ItemBox& box = AntOf(fighter).MyBox();
    while (Item* item = box.DequeueAnyItem()) item->ReturnToPool();
    box.SetMaxItemCount(2, Worker::kStackStep);
    // A load of -1 makes the second condition false from the start, so the first alone fills the
    // box until it is full.
    for (int i = 0; (c.load < 0 && !box.IsMax()) || i < c.load; ++i) box.Enqueue(Item::TakeFromPool(ItemType::Food));
    ASSERT_EQ(box.IsMax(), c.load < 0);

    const Enemy& enemy = Ladybird();
    const std::array<const WorkSpace*, 5> goals{nullptr, Colony().GetFoodBoxPoint(false), &enemy.BattleArea(),
                                                &enemy.ButcherArea(), &enemy.FoodBox().MyWorkSpace()};
    // Asks for the decision directly, so the fighter need not walk anywhere.
    const auto chosen = std::find(goals.begin(), goals.end(), Get<AIAntPack>(fighter).FindWork(WorkerType::Battle));
    EXPECT_EQ(chosen - goals.begin(), static_cast<int>(c.goal)) << "home, store, fight, butchering, food, or other";
  }
}

TEST_F(Enemies, AnEmptiedInsectComesBackOppositeTheWaveOnlyWhileEmissionIsOn) {
  Begin();
  Enemy& enemy = Registry().EmitTutorialEnemy(-8);
  const int health = enemy.HP().HPValue();
  for (const auto& [level, side] : {std::pair{0, 1.0F}, {-3, -1.0F}, {0, 1.0F}}) {
    // With emission off, the emptied insect has to stay away for the whole 2 seconds.
    Registry().SetEmitActive(false);
    Advance(enemy, Mode::Disable);
    Wait(2);
    EXPECT_FALSE(enemy.Object().IsActiveSelf());

    DataManager::Main()->currentWaveLevel->SetValue(level);
    Registry().SetEmitActive(true);
    Step();
    // Level 0 brings it in near 8 and level -3 near -8, with its health full again.
    EXPECT_NEAR(enemy.Position().x, 8 * side, 1.1F);
    EXPECT_EQ(enemy.HP().HPValue(), health);
    for (Enemy* other : Registry().AllEnemies()) {
      // Clears away any other insects, so that the next round again turns on this one.
      if (other != &enemy) other->ToDisable();
    }
  }
}

TEST_F(Enemies, ARestartInAnyModeYieldsExactlyOneLoadOfFood) {
  Begin();
  Advance(Registry().EmitTutorialEnemy(-8), Mode::FoodBox);
  // The load of an insect that met no restart, against which each round is measured.
  const int load = Ladybird().FoodBoxCount();
  ASSERT_GT(load, 0);

  for (const Mode mode : {Mode::Battle, Mode::Butcher, Mode::FoodBox}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ClearSave();
    Begin();
    // Some damage first, so that restored health can be told from full health.
    Registry().EmitTutorialEnemy(-8).TakeDamage(7);
    Advance(Ladybird(), mode);
    const int health = Ladybird().HP().HPValue();

    Restart();
    Stand(kAside);
    Wait(1);
    ASSERT_EQ(Ladybird().BeginMode(), mode);
    EXPECT_EQ(Ladybird().HP().HPValue(), health);
    EXPECT_NEAR(Ladybird().Position().x, -8, 2.5F);

    int boxed = 0;
    // Added after the restart. An insect that was already a food box must not turn into one again,
    // so it counts 0; the other two modes count 1.
    Ladybird().OnToFoodBox.Add(&Ladybird(), [&] { ++boxed; });
    if (mode != Mode::FoodBox) Advance(Ladybird(), Mode::FoodBox);
    EXPECT_EQ(boxed, mode != Mode::FoodBox ? 1 : 0);
    // Filling the box a second time on loading would give more than one load.
    EXPECT_EQ(Ladybird().FoodBoxCount(), load);
    StandIn(*Ladybird().GetWorkPoint());
    EXPECT_TRUE(WaitUntil([] { return PlayerAnt().HaveAnyItems(); }, 3));
  }
}

TEST_F(Enemies, ADamagedSaveLeavesNothingThatHoldsTheFighters) {
  struct Case {
    int mode;
    int hitPoints;
    int place;
    Mode expected;
  };
  // An unusable mode disables the insect. In mode 1 the hit points decide: INT_MIN brings it up
  // ready for butchering, INT_MAX fighting with its health cut to the default.
  const Case cases[] = {
      {3, 0, 2, Mode::Disable},
      {INT_MAX, 5, 2, Mode::Disable},
      {-1, 5, 2, Mode::Disable},
      {1, INT_MIN, INT_MIN, Mode::Butcher},
      {1, INT_MAX, INT_MAX, Mode::Battle},
  };
  for (const Case& saved : cases) {
    SCOPED_TRACE(saved.mode);
    prefs.SetInt("Enemies/Ladybird/Mode", saved.mode);
    prefs.SetInt("Enemies/Ladybird/HitPoints", saved.hitPoints);
    prefs.SetInt("Enemies/Ladybird/Place", saved.place);
    Begin();
    EXPECT_EQ(Ladybird().BeginMode(), saved.expected);
    EXPECT_EQ(Ladybird().Object().IsActiveSelf(), saved.expected != Mode::Disable);
    // A disabled insect must not be offered as a target, or fighters would be held by something
    // that is not there.
    EXPECT_EQ(Registry().GetActiveEnemy() != nullptr, saved.expected != Mode::Disable);
    EXPECT_LE(Ladybird().HP().HPValue(), Ladybird().HP().DefaultValue());
    EXPECT_LT(std::abs(Ladybird().Position().x), 30);
  }
}

TEST_F(Enemies, AnInsectStrikesThePlayerAntFirstAndOnceAFrameAtMostAndKeepsWhatItsTimerHeld) {
  struct Case {
    const char* name;
    std::vector<std::string> admitted;  // in this order
    float strikesPerFrame;
    int onFrames, offFrames, visits;
    std::vector<int> hits;  // of each admitted ant
    bool isWalking = false;
  };
  const std::string first = "Fighters/Slots/Slot1";
  const std::string second = "Fighters/Slots/Slot2";
  // Hits are frames times strikes per frame, with one strike a frame at most: 20 times 0.5 makes
  // 10, but 10 frames at 2.5 also make 10. At 0.6, 20 frames make 12 only if the remainder is kept
  // after each strike; dropping it would make 10. At 0.2, one visit of 3 frames comes to 0.6, so
  // the 6 hits in ten visits need a timer that holds while nobody is there.
  const Case cases[] = {
      {"a fighter alone", {first}, 0.5F, 20, 0, 1, {10}},
      {"two fighters", {second, first}, 0.5F, 20, 0, 1, {10, 0}},
      {"the player ant after a fighter", {first, "Player"}, 0.5F, 20, 0, 1, {0, 10}},
      {"the player ant before a fighter", {"Player", first}, 0.5F, 20, 0, 1, {10, 0}},
      {"the player ant walking", {"Player"}, 0.5F, 10, 0, 1, {0}, true},
      {"more than one strike's worth a frame", {"Player"}, 2.5F, 10, 0, 1, {10}},
      {"a remainder at each strike", {"Player"}, 0.6F, 20, 0, 1, {12}},
      {"a remainder while nobody is there", {"Player"}, 0.2F, 3, 3, 10, {6}},
  };
  frameSeconds = 0.1F;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSave();
    SaveAnt(first);
    SaveAnt(second);
    Begin(
        "- {name: Fighters, template: colony/fighter_room, position: [3, 0, -7], set: {slots: [[0, 0, 0], [1, 0, "
        "0]]}}");
    const auto ant = [](const std::string& name) -> Worker& { return name == "Player" ? PlayerAnt() : AntOf(name); };
    Enemy& enemy = Ladybird();
    // Struck by nothing while the ants come in, it stands still and outlives them.
    enemy.PresetState(1'000'000, 1, 0, 1, 1, 0);
    Registry().EmitTutorialEnemy(-8);
    // Two steps after each ant make sure that they are taken in one by one, in the listed order.
    const auto admit = [&] {
      for (const std::string& name : c.admitted) {
        ant(name).WarpTo(enemy.BattleArea().Position());
        Step(2);
      }
    };
    admit();
    ASSERT_EQ(enemy.BattleArea().StopBeginActiveWorkers().size(), c.admitted.size());
    if (c.isWalking) {
      // Gives the ant speed while it stays in the zone: it is present but not standing still, and
      // must take no hits.
      Player::Main()->SetVel({0.3F, 0, 0});
      Step(3);
      ASSERT_TRUE(enemy.BattleArea().IsAnyFastWorker() && !enemy.BattleArea().IsAnyStopActiveWorker());
    }
    std::vector<int> health;
    for (const std::string& name : c.admitted) health.push_back(ant(name).HPValue());

    // Only now do the strikes begin. The rate is per second: 0.5 a frame at 0.1 seconds a frame is
    // 5.
    enemy.PresetState(1'000'000, 1, c.strikesPerFrame / frameSeconds, 1, 1, 0);
    for (int visit = 0; visit < c.visits; ++visit) {
      if (visit > 0) admit();
      // On a return visit, admit has already used two of the frames for each ant: of 3 frames, 1
      // is left. The first entry took place before the strikes began and is not taken off.
      Step(c.onFrames - (visit > 0 ? 2 * static_cast<int>(c.admitted.size()) : 0));
      if (c.offFrames == 0) continue;
      for (const std::string& name : c.admitted) ant(name).WarpTo({kAside, 0, 0.1F});
      Step(c.offFrames);
    }
    for (std::size_t i = 0; i < c.admitted.size(); ++i) {
      // Each strike costs one point, so lost health is the number of hits; one more or less is
      // allowed for where the first strike falls.
      EXPECT_NEAR(health[i] - ant(c.admitted[i]).HPValue(), c.hits[i], 1) << c.admitted[i];
    }
  }
}

}  // namespace
}  // namespace game
