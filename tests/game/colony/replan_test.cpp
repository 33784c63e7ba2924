// Who asks the colony to re-plan a whole kind of ant, and when, in the shipped game.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/queen.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/work/work_space.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/wave_manager.h"
#include "game/foundation/level_value.h"
#include "game/unlocks/unlock_area.h"
#include "support/colony_test.h"
#include "support/game_test.h"

namespace game {
namespace {

using Kinds = std::vector<WorkerType>;

const std::string kFeeder = "Nest/FoodRoom/Ants/Slots/Slot1";

std::string Names(const Kinds& kinds) {
  std::string names;
  for (const WorkerType kind : kinds) names += std::string(engine::EnumName(kind)) + " ";
  return names;
}

class Replans : public test::GameTest {
 protected:
  /// The game at the first dig, with one feeder. Each kind asked for is written down in the frame that the colony
  /// re-plans it.
  void StartGame() {
    prefs.SetInt("TutorialLevel", 0);
    prefs.SetInt(kFeeder + "/Ant/Level", 1);
    Start("Game");
    replanned.clear();
    lastFrame = -1;
    AntsManager& colony = *AntsManager::Main();
    colony.OnAnyAntAIUpdate.Add(&colony, [this, &colony] {
      // The flags of the kinds that a frame's passes serve are cleared only once all of them have run.
      if (std::exchange(lastFrame, engine::Time().Frame()) == lastFrame) return;
      for (const AntsManager::Request& request : colony.AiUpdateRequestFlags()) {
        if (request.isPending) replanned.push_back(request.type);
      }
    });
  }

  /// The kinds re-planned in the next `seconds`.
  Kinds ReplannedWithin(float seconds) {
    replanned.clear();
    Wait(seconds);
    return replanned;
  }

  static Worker& AntOf(const std::string& slot) { return Get<Worker>(slot + "/Ant"); }
  static Enemy& Ladybird() { return EnemyManager::Main()->GetTutorialEnemy(); }
  /// Brings the tutorial's insect out, far from the ants, and lets the colony answer.
  void EmitInsect() {
    EnemyManager::Main()->EmitTutorialEnemy(-8);
    Wait(0.5F);
  }

  Kinds replanned;
  std::int64_t lastFrame = -1;
};

TEST_F(Replans, EachChangeAsksForItsKindOnceAndAnInsectsFirstModeForNone) {
  struct Case {
    const char* change;
    std::function<void()> prepare;  // before the colony settles
    std::function<void()> make;
    Kinds expected;
    float seconds = 1;  // to wait for them
    std::function<bool()> happened = [] { return true; };
  };
  const Case cases[] = {
      {"the player ant steps into an insect's fight zone",
       [this] { EmitInsect(); },
       [] { Player::Main()->Ant().WarpTo(Ladybird().BattleArea().Position()); },
       {WorkerType::Battle}},
      {"a colony ant steps into it",
       [this] { EmitInsect(); },
       [] { AntOf(kFeeder).WarpTo(Ladybird().BattleArea().Position()); },
       {WorkerType::Battle}},
      {"an insect that is about dies",
       [this] { EmitInsect(); },
       [] { Ladybird().TakeDamage(1'000'000); },
       {WorkerType::Battle}},
      {"an insect that is about is switched off",
       [this] { EmitInsect(); },
       [] { Ladybird().ToDisable(); },
       {WorkerType::Battle}},
      {"an insect that was off comes out",
       [] {},
       [] { EnemyManager::Main()->EmitTutorialEnemy(-8); },
       {WorkerType::Battle}},
      {"a wave arrives",
       [] {},
       [] { WaveManager::Main()->WaveLevelUp(nullptr, true); },
       {},
       6,
       [] { return WaveManager::Main()->WaveEnemies().size() > 0; }},
      {"an area is dug open",
       [] {},
       [] { Get<UnlockArea>("Nest/FirstRoom/Area").SetStackSandCount(0); },
       {WorkerType::Work},
       6,
       [] { return Get<UnlockArea>("Nest/FirstRoom/Area").IsCompletedMode(); }},
      {"food reaches the store",
       [] {},
       [] { AntsManager::Main()->FoodBox()->Enqueue(Item::TakeFromPool(ItemType::Food)); },
       {WorkerType::Sheff}},
      {"an ant falls hungry", [] {}, [] { AntsManager::Main()->AddHungry(AntOf(kFeeder)); }, {WorkerType::Sheff}},
      {"a hungry ant is fed",
       [] { AntsManager::Main()->AddHungry(AntOf(kFeeder)); },
       [] { AntsManager::Main()->RemoveHungryAnt(AntOf(kFeeder)); },
       {WorkerType::Sheff}},
      {"the queen gains experience", [] {}, [] { Queen::Main()->Exp().Increment(); }, {WorkerType::Sheff}},
      {"a fed ant is fed again", [] {}, [] { AntsManager::Main()->RemoveHungryAnt(AntOf(kFeeder)); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    for (const engine::PrefRow& row : prefs.Rows()) prefs.DeleteKey(row.key);
    StartGame();
    c.prepare();
    // Past the colony's repeat of its early requests.
    Wait(3.5F);
    ASSERT_EQ(Names(ReplannedWithin(1)), "") << "the colony does not stand still";
    c.make();
    EXPECT_EQ(Names(ReplannedWithin(c.seconds)), Names(c.expected));
    EXPECT_TRUE(c.happened());
  }
}

TEST_F(Replans, AnInsectRestoredInAFightAsksForNoneAndTheStartRepeatsOnlyWhatWasAsked) {
  prefs.SetInt("Enemies/Ladybird/Mode", static_cast<int>(Enemy::Mode::Battle));
  prefs.SetInt("Enemies/Ladybird/HitPoints", 10);
  StartGame();
  ASSERT_EQ(Ladybird().BeginMode(), Enemy::Mode::Battle);
  Wait(2.5F);
  Kinds asked;
  for (const AntsManager::Request& request : AntsManager::Main()->AiUpdateRequestFlags()) asked.push_back(request.type);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), WorkerType::Battle), 0) << Names(asked);
  EXPECT_EQ(Names(ReplannedWithin(1)), Names(asked)) << "three seconds after the start";
}

/// A small nest with one ant of each colony kind, all free to walk.
class ReplanOrder : public test::ColonyTest {
 protected:
  void LoadColony() {
    for (const char* slot : kSlots) SaveAnt(slot);
    LoadNest(R"(
- {name: Feeders, template: colony/feeder_room, position: [-2.5, 0, -5]}
- {name: Diggers, template: colony/digger_room, position: [2, 0, -5]}
- {name: Fighters, template: colony/fighter_room, position: [3, 0, -7]}
)");
    Wait(3.5F);
    AntsManager& colony = Colony();
    colony.OnAnyAntAIUpdate.Add(&colony, [this] {
      // The kind just served is the one whose ant chose again, each ant having been left with a zone that no kind's
      // rule chooses. A pass that moves no ant is of the player's kind, which has no colony ants.
      Kinds changed;
      for (const char* slot : kSlots) {
        AIAntPack& pack = Get<AIAntPack>(slot);
        if (pack.TargetWorkingPoint() == &pack.EggSweeper().WorkSpace()) continue;
        changed.push_back(pack.AntWorker().Type());
        pack.SetTargetWorkingPoint(&pack.EggSweeper().WorkSpace());
      }
      replanned.push_back(changed.size() == 1 ? changed.front() : WorkerType::Player);
    });
    for (const char* slot : kSlots) {
      AIAntPack& pack = Get<AIAntPack>(slot);
      pack.SetTargetWorkingPoint(&pack.EggSweeper().WorkSpace());
    }
  }

  static constexpr std::array kSlots{"Feeders/Slots/Slot1", "Diggers/Slots/Slot1", "Fighters/Slots/Slot1"};
  Kinds replanned;
};

TEST_F(ReplanOrder, KindsAreServedInTheOrderOfTheirFirstRequestsAndARequestDuringThePassesWaitsOnlyIfItIsNew) {
  LoadColony();
  AntsManager& colony = Colony();
  Kinds asked;
  for (const AntsManager::Request& request : colony.AiUpdateRequestFlags()) asked.push_back(request.type);
  ASSERT_EQ(Names(asked), "Sheff ") << "at the start";
  for (const WorkerType kind : {WorkerType::Sheff, WorkerType::Work, WorkerType::Battle}) {
    colony.AIUpdateRequest(kind);
    Step();
  }
  replanned.clear();

  for (const WorkerType kind : {WorkerType::Battle, WorkerType::Work, WorkerType::Sheff}) colony.AIUpdateRequest(kind);
  bool isFirstPass = true;
  colony.OnAnyAntAIUpdate.Add(&colony, [&] {
    if (!std::exchange(isFirstPass, false)) return;
    colony.AIUpdateRequest(WorkerType::Sheff);
    colony.AIUpdateRequest(WorkerType::Player);
  });
  Step();
  EXPECT_EQ(Names(replanned), "Sheff Work Battle ");
  replanned.clear();
  Wait(1);
  EXPECT_EQ(Names(replanned), "Player ") << "only the kind that was new is served in the next frame";
}

}  // namespace
}  // namespace game
