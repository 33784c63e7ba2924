// An ant's body, its strength and its death, and the steering of the player's.

#include "engine/animation/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/ui/image.h"
#include "game/colony/hit_point.h"
#include "game/colony/work/eat_queue.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/level_value.h"
#include "support/colony_test.h"

namespace game {
namespace {

// The prefix "Room" is the name LoadFighter gives the room, so the two must change together.
const std::string kFighter = "Room/Slots/Slot1";
const Vec3 kPlayerHome{0, 0, -2.2F};
const Vec2 kThumb{270, 300};

class AntTest : public test::ColonyTest {
 protected:
  // The ant is saved before the nest loads, because the slot takes its state from the save while
  // loading. `more` is pasted in as further list entries, so it has to start at the left margin
  // with a dash.
  Worker& LoadFighter(const std::string& more = "") {
    SaveAnt(kFighter);
    LoadNest("- {name: Room, template: colony/fighter_room, position: [2, 0, -6]}\n" + more);
    return AntOf(kFighter);
  }

  static engine::Animator& AnimatorOf(const Worker& ant) { return *ant.MyBox().Object().GetAbove<engine::Animator>(); }
  // Reads 2 while a blow lasts and 0 once a walk has replaced it.
  static int MotionNumber(const Worker& ant) {
    return AnimatorOf(ant).GetInteger(engine::Animator::Id("MotionNumber"));
  }
};

// The first walk is replaced after ten steps, so its callback is still pending when the second is
// ordered. Both then run at the second target, oldest first, which the position check confirms.
TEST_F(AntTest, TheCallbacksOfEarlierWalksRunOnceAtTheNextArrival) {
  Worker& ant = LoadFighter();
  std::string arrivals;
  ant.MoveToAction({-3, 0, -6}, [&] { arrivals += "first "; });
  Step(10);
  ant.MoveToAction({2, 0, -7}, [&] { arrivals += "second "; });
  ASSERT_TRUE(WaitUntil([&] { return !arrivals.empty(); }, 5));
  EXPECT_LT(glm::distance(ant.Position(), Vec3(2, 0, -7)), 0.05F);
  // Leaves time for a callback that was kept after its run to add its word again.
  Wait(1);
  EXPECT_EQ(arrivals, "first second ");
}

TEST_F(AntTest, ManyReplansOnOneWalkLeaveOneForTheArrival) {
  Worker& ant = LoadFighter("- {name: Zone, template: colony/zone, position: [-2, 0, -6], set: {type: GetGem}}");
  AIAntPack& pack = *ant.MyAI();
  WorkSpace& zone = Get<WorkSpace>("Zone");

  // Each re-plan of this idle fighter clears its target, which the probe after it sees and sets again.
  int replans = 0;
  for (int frame = 0; frame < 20; ++frame) {
    pack.SetWorkingPoint(&zone);
    // Added after SetWorkingPoint, so it runs behind the re-plan of the same frame. With one
    // re-plan left, the first probe counts it and sets the target, and the other nineteen find it
    // set: 1. Had all twenty been kept, each probe would find the target cleared again: 20.
    ant.OnNavMoveCompletedOneShot.Add(&ant, [&] {
      if (pack.TargetWorkingPoint() == nullptr) ++replans;
      pack.SetTargetWorkingPoint(&zone);
    });
    Step();
  }
  Wait(10);
  EXPECT_EQ(replans, 1);
}

TEST_F(AntTest, AColonyAntFinishesItsBlowBeforeItWalksOffButThePlayerDoesNot) {
  Worker& fighter = LoadFighter();
  const Vec3 start = fighter.Position();
  Player::Main()->SetEnabled(false);
  for (Worker* ant : {&fighter, &PlayerAnt()}) ant->SetMotion(Ant::Motion::Battle);
  Wait(0.1F);

  bool hasArrived = false;
  // The target is just 0.02 away, so once the fighter sets off it arrives almost at once. Standing
  // exactly at the start therefore shows that the walk has not begun, not that it is slow.
  fighter.MoveToAction(start + Vec3(0.02F, 0, 0), [&] { hasArrived = true; });
  PlayerAnt().MoveTo({0, 0, -5});
  EXPECT_EQ(MotionNumber(PlayerAnt()), 0);
  Wait(0.3F);
  EXPECT_EQ(MotionNumber(fighter), 2);
  EXPECT_EQ(fighter.Position(), start);
  EXPECT_FALSE(hasArrived);

  // The blow began 0.4 seconds ago at this point and 0.8 after this wait, so its end has to fall
  // between the two.
  Wait(0.4F);
  EXPECT_EQ(MotionNumber(fighter), 0);
  EXPECT_NE(fighter.Position(), start);
  EXPECT_TRUE(hasArrived);
}

TEST_F(AntTest, IsSeenFromTheSideOnlyOnTheSurface) {
  LoadNest();
  const SceneObject& model = AnimatorOf(PlayerAnt()).Object();
  // At z = 0.1 the ant is on the surface, where the model's up axis lies along z; down at z = -6
  // it lies along y. The second order comes while the first walk is under way and is dropped, so
  // the same order has to be given again after the arrival.
  Player::Main()->NavMove({2, 0, 0.1F});
  Player::Main()->NavMove({0, 0, -6});
  Wait(3);
  EXPECT_NEAR(model.Position().x, 2, 0.01F) << "the second walk is ignored";
  EXPECT_NEAR(model.Up().z, 1, 0.01F);

  Player::Main()->NavMove({0, 0, -6});
  Wait(4);
  EXPECT_NEAR(model.Up().y, 1, 0.01F);
}

TEST_F(AntTest, BoughtStepsMakeItStronger) {
  Worker& fighter = LoadFighter();
  const engine::NavAgent& nav = *fighter.Object().Get<engine::NavAgent>();
  const float speed = nav.Speed();
  // The same steps give different boxes: three places for the fighter, five for the player's ant.
  for (Worker* ant : {&fighter, &PlayerAnt()}) ant->SetBuff(2, 3, 2, 4, 5);
  EXPECT_EQ(fighter.GetAttackDamage(), 5 + 15);
  EXPECT_EQ(fighter.MyBox().Capacity(), 3);
  EXPECT_EQ(PlayerAnt().MyBox().Capacity(), 5);
  EXPECT_FLOAT_EQ(fighter.GetWorkSpeed(WorkType::GetSand), 0.9F);
  EXPECT_FLOAT_EQ(nav.Speed(), speed + 0.5F);
  const int hitPoints = fighter.HPValue();
  // The bought health is not part of DefaultValue and is not granted at once. The ant stays at its
  // default until ToRefresh fills it to the raised maximum, 20 higher.
  EXPECT_EQ(hitPoints, fighter.HPGauge().HP().DefaultValue());
  fighter.ToRefresh();
  EXPECT_EQ(fighter.HPValue(), hitPoints + 20);

  // `speed` was read before the steps were bought and under another seed, so exact equality shows
  // that the pace depends on neither.
  seed = 99;
  Restart();
  EXPECT_EQ(Get<engine::NavAgent>(kFighter + "/Ant").Speed(), speed) << "its own pace is the same in every run";
}

// An ant shows one look for each level it can have, and an egg raises it no further than its last.
TEST_F(AntTest, AnAntGrowsToItsLastLookAndNoFurther) {
  // A saved -3 lies below the first level and shows neither look, 0 shows Unborn and 1 shows
  // Grown. One egg brings each of them to 1, even -3, and the later eggs leave it there.
  for (const int saved : {-3, 0, 1}) {
    SCOPED_TRACE(saved);
    prefs.SetInt(kFighter + "/Ant/Level", saved);
    LoadNest("- {name: Room, template: colony/fighter_room, position: [2, 0, -6]}\n");
    Worker& ant = AntOf(kFighter);
    // The body is carried apart from the ant, so it is found through its animator.
    const auto shown = [&](const char* look) { return AnimatorOf(ant).Object().Find(look)->IsActiveSelf(); };
    const auto looks = [&] { return std::pair{shown("Unborn"), shown("Grown")}; };
    EXPECT_EQ(looks(), std::pair(saved == 0, saved == 1));
    for (int eggs = 0; eggs < 3; ++eggs) {
      ant.LevelUp();
      Step();
      EXPECT_EQ(prefs.GetInt(kFighter + "/Ant/Level"), 1);
      EXPECT_EQ(looks(), std::pair(false, true));
      EXPECT_TRUE(ant.IsActive());
    }
  }
}

TEST_F(AntTest, TheBarShowsAChangeForASecondAndDeathIsToldOnce) {
  LoadNest();
  int deaths = 0;
  HitPoint& hp = PlayerAnt().HPGauge();
  hp.OnDie.Add(&hp, [&] { ++deaths; });
  EXPECT_FALSE(IsShown("Colony/Floating/Bar"));

  // 75 of the player's 100 hit points leave a fill of 0.25. The two waits check the bar at 0.9 and
  // 1.1 seconds, on either side of its one second.
  hp.TakeDamage(75);
  Wait(0.9F);
  EXPECT_TRUE(IsShown("Colony/Floating/Bar"));
  Wait(0.2F);
  EXPECT_FALSE(IsShown("Colony/Floating/Bar"));
  EXPECT_FLOAT_EQ(Get<engine::Image>("Colony/Floating/Bar/Fill").Fill(), 0.25F);

  // The excess is cut off at zero, and a blow to an ant that is already dead does not call OnDie
  // again.
  hp.TakeDamage(1000);
  hp.TakeDamage(1);
  EXPECT_EQ(hp.HPValue(), 0);
  EXPECT_EQ(deaths, 1);
}

TEST_F(AntTest, AnAntRefreshedOnItsWayHomeDoesNotQueueForFood) {
  // The spring is a trigger zone that refreshes the ant named by its path, here the fighter, and
  // it lies away from the fighter's slot so that the revival can come during the walk home.
  Worker& ant = LoadFighter(R"(
- {name: Spring, position: [0, 0, -6], Collider: {radius: 0.5, isTrigger: true}, RefreshSystem: {ant: /Room/Slots/Slot1/Ant}})");
  ant.WarpTo({-3, 0, -9});
  ant.AbsoluteDie();
  Wait(0.5F);
  EXPECT_TRUE(AnimatorOf(ant).GetBool(engine::Animator::Id("IsSpent")));
  PlayerAnt().WarpTo({0, 0, -6});
  // Long enough to finish the walk, since queueing for food happens on arrival and a check made
  // earlier would prove nothing.
  Wait(15);
  EXPECT_FALSE(ant.IsDie());
  EXPECT_FALSE(AnimatorOf(ant).GetBool(engine::Animator::Id("IsSpent")));
  EXPECT_TRUE(EatQueue::Main()->Hungriness().empty());
}

TEST_F(AntTest, ADragSteersThePlayerAtOnceAndLiftingStopsIt) {
  LoadNest();
  int moves = 0;
  Player::Main()->OnMoveOneShot.Add(&PlayerAnt(), [&] { ++moves; });
  Press(kThumb);
  DragTo(kThumb + Vec2(0, -250));
  EXPECT_NEAR(PlayerAnt().BeginSpeed().z, -2.5F, 0.1F);
  // The rate takes effect on a drag already held: 2.5 * 1.5 = 3.75.
  Player::Main()->SetSpeedRate(1.5F);
  Step();
  EXPECT_NEAR(PlayerAnt().BeginSpeed().z, -3.75F, 0.15F);
  EXPECT_TRUE(IsShown("Colony/Floating/SpeedTrail"));

  // Taken before the finger lifts, so a slide after the release would show as a distance.
  const Vec3 lifted = PlayerAnt().Position();
  Release();
  Wait(1);
  EXPECT_LT(glm::distance(PlayerAnt().Position(), lifted), 0.001F);
  EXPECT_EQ(moves, 1);
}

TEST_F(AntTest, TheDeadPlayerWalksHomeBrisklyWhateverTheJoystickOrARevivalDoes) {
  LoadNest();
  PlayerAnt().WarpTo({3, 0, -9});
  PlayerAnt().AbsoluteDie();
  EXPECT_FALSE(InputManager::Main()->IsActive());

  // As at the end of a cut-away.
  InputManager::Main()->SetActive(true);
  // This small drag and its lift would steer or stop a living player; the walk home has to go on
  // regardless.
  Press(kThumb);
  DragTo(kThumb + Vec2(3, 0));
  Release();
  InputManager::Main()->SetActive(false);

  // Home is about 7.4 units away in a straight line, so four seconds demand more than 1.8 units a
  // second.
  ASSERT_TRUE(WaitUntil([] { return !PlayerAnt().IsDie(); }, 4));
  EXPECT_LT(glm::distance(PlayerAnt().Position(), kPlayerHome), 0.1F);
  EXPECT_EQ(PlayerAnt().HPValue(), 100);
  EXPECT_TRUE(InputManager::Main()->IsActive());

  // Revived on the way, it still gets the joystick back only at home.
  PlayerAnt().WarpTo({3, 0, -9});
  PlayerAnt().AbsoluteDie();
  Wait(0.5F);
  // Being alive again does not hand back control; the joystick stays off until the walk ends at
  // home.
  PlayerAnt().ToRefresh();
  EXPECT_FALSE(InputManager::Main()->IsActive());
  ASSERT_TRUE(WaitUntil([] { return InputManager::Main()->IsActive(); }, 4));
  EXPECT_LT(glm::distance(PlayerAnt().Position(), kPlayerHome), 0.1F);

  // A save with zero hit points has to start with a player who soon revives and can be steered.
  prefs.SetInt("Player/Ant/HitPoint", 0);
  Restart();
  EXPECT_TRUE(WaitUntil([] { return !PlayerAnt().IsDie() && InputManager::Main()->IsActive(); }, 0.5F));
}

}  // namespace
}  // namespace game
