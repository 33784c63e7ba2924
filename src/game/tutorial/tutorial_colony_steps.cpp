// The tutorial's steps in and around the nest, and the box watchers that they share.

#include <algorithm>

#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ant_room.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/queen.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_distributor.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/map_manager.h"
#include "game/colony/work/work_space.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_manager.h"
#include "game/foundation/focus_camera.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/level_value.h"
#include "game/tutorial/arrow_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/unlock_area.h"

namespace game {
namespace {

using enum TutorialManager::TutorialPhase;

// Arrow priorities. The highest absolute one shows, and a negative one turns the marker round.
constexpr int kUnloadPriority = 600;
constexpr int kQueenPriority = 500;
constexpr int kFullOfFoodPriority = 400;
// Its size is 300, so with a full box of both sand and food the put point's 400 wins and the food
// goes first.
constexpr int kDoorPriority = -300;
constexpr int kFoodPriority = 300;
constexpr int kStepPriority = 100;
constexpr int kDigPriority = 50;

constexpr float kArrowDistance = 1;
constexpr float kSecondsBeforeBattle = 10;
/// With fewer gems than this left in the rock, the player ant is held there until it is empty.
constexpr int kLastGems = 3;

WorkSpace& Door() { return *MapManager::Main()->GetDoorPoint(); }

WorkSpace& FoodPutPoint() { return *AntsManager::Main()->GetFoodBoxPoint(false); }

ItemDistributor& EnemyDistributor() { return EnemyManager::Main()->GetTutorialEnemy().FoodBox(); }

// Compares addresses, so only the player's own ant counts, not another worker in the same zone.
bool IsPlayerAtWorkIn(const WorkSpace& zone) {
  const auto workers = zone.BeginFastWorkers();
  return std::find(workers.begin(), workers.end(), &Player::Main()->Ant()) != workers.end();
}

}  // namespace

// Arrows are keyed by the place's object: one place has one arrow, whichever step or watcher asked
// for it, and StopPointingAt takes it away for all of them.
void TutorialManager::PointAt(const engine::Component& place, int priority) {
  arrowManager->AddTarget(place.Object(), priority, kArrowDistance);
}

void TutorialManager::StopPointingAt(const engine::Component& place) { arrowManager->RemoveTarget(place.Object()); }

// Below the maximum it clears both arrows, even ones that another step put there. A step that
// needs one of them meanwhile has to put it back.
void TutorialManager::BoxTutorialSandTrash(const ItemBox& box) {
  if (!box.IsMax()) {
    StopPointingAt(Door());
    StopPointingAt(FoodPutPoint());
    return;
  }
  if (box.FindItem(ItemType::Sand)) PointAt(Door(), kDoorPriority);
  if (box.FindItem(ItemType::Food)) PointAt(FoodPutPoint(), kFullOfFoodPriority);
}

// Unlike BoxTutorialSandTrash it does not wait for a full box: a single piece of food is enough
// for the arrow.
void TutorialManager::BoxTutorialFoodStock(const ItemBox& box) {
  if (box.FindItem(ItemType::Food)) {
    PointAt(FoodPutPoint(), kFoodPriority);
  } else {
    StopPointingAt(FoodPutPoint());
  }
}

void TutorialManager::BoxTutorialDequeueStock(const ItemBox& box) {
  WorkSpace* const point = AntsManager::Main()->GetFoodBoxPoint(true);
  // With no point to name, the arrows and the remembered point stay as they are, so QueenStep can
  // still remove the earlier arrow.
  if (point == nullptr) return;
  foodGetPoint = point;
  if (box.FindItem(ItemType::Food)) {
    StopPointingAt(*point);
  } else {
    PointAt(*point, kStepPriority);
  }
}

// Expects the box of the enemy's heap, not the player's: the arrow stays for as long as food lies
// there.
void TutorialManager::BoxTutorialGetToEnemyFood(const ItemBox& box) {
  if (box.FindItem(ItemType::Food)) {
    PointAt(EnemyDistributor(), kFoodPriority);
  } else {
    StopPointingAt(EnemyDistributor());
  }
}

// The egg is looked at only when the box changes. An egg that appears without such a change leaves
// the arrow up, and QueenStep removes it at its end.
void TutorialManager::BoxTutorialQueen(const ItemBox& box) {
  const Queen& queen = *Queen::Main();
  if (box.FindItem(ItemType::Food) && !queen.HaveEgg()) {
    PointAt(queen.MyWorkSpace(), kQueenPriority);
  } else {
    StopPointingAt(queen.MyWorkSpace());
  }
}

// The work is done inside the polled condition. Both callables are kept in this task's frame, but
// what they capture by reference belongs to the caller, which must stay suspended on this wait
// until it ends.
Task TutorialManager::WaitMindingTheLoad(std::function<bool()> isDone,
                                         std::function<const WorkSpace*()> whereToUnload) {
  const WorkSpace* shown = nullptr;
  co_await Until([&] {
    const bool hasEnded = isDone();
    // On the last poll no zone is wanted, so the arrow still shown is removed before the wait
    // ends.
    const WorkSpace* const wanted = hasEnded ? nullptr : whereToUnload();
    if (wanted != shown) {
      // An arrow that is there already would keep its lower priority.
      for (const WorkSpace* zone : {shown, wanted}) {
        if (zone != nullptr) StopPointingAt(*zone);
      }
      shown = wanted;
    }
    // Repeated on every poll, because a box watcher may have removed the arrow since the last one.
    // The door gets -600 and other zones 600, which outranks every other priority here.
    if (wanted != nullptr) PointAt(*wanted, wanted == &Door() ? -kUnloadPriority : kUnloadPriority);
    return hasEnded;
  });
}

Task TutorialManager::UnlockRoomTutorialAsync(Handle<UnlockArea> unlockArea, TutorialPhase nextPhase) {
  co_await UnlockRoomTutorialAsync(unlockArea);
  NextTutorial = nextPhase;
}

// If the area is already complete, as it can be after a restart, the condition holds from the
// start and only the clean-up is left.
Task TutorialManager::UnlockRoomTutorialAsync(Handle<UnlockArea> unlockArea) {
  PointAt(*unlockArea->UnlockPoint(), kDigPriority);
  BoxTutorialSandTrash(PlayerBox());
  const Watch fullBox(*this, PlayerBox(), &TutorialManager::BoxTutorialSandTrash);
  co_await Until([&] { return unlockArea->IsCompletedMode(); });
  StopPointingAt(*unlockArea->UnlockPoint());
  // The box may still be full at this point, so the arrows that the watcher put up are taken down
  // by hand.
  StopPointingAt(Door());
  StopPointingAt(FoodPutPoint());
}

// Leaves any full-box arrows standing. The next phase's steps run the same watcher and take them
// over.
Task TutorialManager::WaitStep() {
  BoxTutorialSandTrash(PlayerBox());
  const Watch fullBox(*this, PlayerBox(), &TutorialManager::BoxTutorialSandTrash);
  co_await Delay(kSecondsBeforeBattle, Clock::Game);
  NextTutorial = Phase6Butcher;
}

Task TutorialManager::FoodBoxStep() {
  const ItemBox& box = PlayerBox();
  PointAt(EnemyDistributor(), kStepPriority);
  {
    const Watch food(*this, PlayerBox(), &TutorialManager::BoxTutorialFoodStock);
    // Any item ends this wait, sand too. A box that already holds something goes straight on to
    // unloading.
    co_await Until([&] { return box.FindAnyItem(); });
  }
  StopPointingAt(EnemyDistributor());
  // If the watcher has already put an arrow here for food, that one stays with its priority of
  // 300, and this 100 counts only where there was none.
  PointAt(FoodPutPoint(), kStepPriority);

  const auto isEmptied = [&] {
    // The battle step's watcher lasts until the box is empty, and takes this arrow away whenever it is not full.
    PointAt(FoodPutPoint(), kStepPriority);
    return !box.FindAnyItem();
  };
  const auto sandIsAllThatIsLeft = [&] {
    return box.FindItem(ItemType::Sand) && !box.FindItem(ItemType::Food) ? &Door() : nullptr;
  };
  // The put point's arrow is renewed first on each poll, then the door's. With nothing but sand
  // left, the door's 600 beats it, since sand is not what the put point is for.
  co_await WaitMindingTheLoad(isEmptied, sandIsAllThatIsLeft);
  StopPointingAt(FoodPutPoint());
  NextTutorial = Phase8Queen;
}

Task TutorialManager::QueenStep(Handle<Enemy> tutorialEnemy) {
  ItemDistributor& heap = tutorialEnemy->FoodBox();
  ItemBox& box = PlayerBox();
  // The three watchers act only on changes, so each is run once by hand to set the arrows for the
  // boxes as they are now.
  BoxTutorialGetToEnemyFood(heap.MyBox());
  BoxTutorialDequeueStock(box);
  BoxTutorialQueen(box);
  const Watch store(*this, box, &TutorialManager::BoxTutorialDequeueStock);
  const Watch queen(*this, box, &TutorialManager::BoxTutorialQueen);
  const Watch carcass(*this, heap.MyBox(), &TutorialManager::BoxTutorialGetToEnemyFood);

  // A full box with even one piece of food is left alone, because that food can go to the queen.
  // Only a box full of sand without food sends the player to the door.
  const auto sandLeavesNoRoom = [&] {
    return box.IsMax() && box.FindItem(ItemType::Sand) && !box.FindItem(ItemType::Food) ? &Door() : nullptr;
  };
  co_await WaitMindingTheLoad([] { return Queen::Main()->HaveEgg(); }, sandLeavesNoRoom);
  // Never set if the colony named no point during this step, and then there is no arrow to remove.
  if (foodGetPoint) StopPointingAt(*foodGetPoint);
  StopPointingAt(heap);
  StopPointingAt(Queen::Main()->MyWorkSpace());
  NextTutorial = Phase9Egg;
}

Task TutorialManager::EggStep() {
  const ItemBox& box = PlayerBox();
  PointAt(Queen::Main()->EggDistributor(), kStepPriority);
  // A full box has no room for the egg. Sand is dropped first; without sand the player is sent to
  // the put point. Either arrow, at 600, hides the egg's 100 until there is room.
  const auto whereToMakeRoom = [&]() -> const WorkSpace* {
    if (!box.IsMax()) return nullptr;
    return box.FindItem(ItemType::Sand) ? &Door() : &FoodPutPoint();
  };
  co_await WaitMindingTheLoad([&] { return box.FindItem(ItemType::Egg); }, whereToMakeRoom);
  StopPointingAt(Queen::Main()->EggDistributor());
  NextTutorial = Phase10NewAnt;
}

Task TutorialManager::NewAntStep() {
  // The first slot exists because Check rejects a room without any.
  const AIAntPack& slot = *tutorialRoom->AntPacks().front();
  PointAt(slot.EggSweeper().WorkSpace(), kStepPriority);
  co_await Until([&] { return slot.Level().Value() > 0; });
  StopPointingAt(slot.EggSweeper().WorkSpace());
  NextTutorial = Phase2GemRoom;
}

// Works in two stages. The player mines freely until 2 gems or fewer are left; from then on input
// is off whenever the ant is at work in the zone, until the rock is empty.
Task TutorialManager::GemStep() {
  const WorkSpace& zone = *tutorialGem->MyWorkSpace();
  const LevelValue& gemsLeft = *tutorialGem->GemCount();
  PointAt(zone, kDigPriority);
  co_await Until([&] { return gemsLeft.Value() < kLastGems; });

  // Input is held off only while the ant is mining, or nothing could ever empty the rock.
  while (gemsLeft.Value() > 0) {
    // Also ends when the rock is empty, so the step cannot hang if the last gems go while the
    // player ant is elsewhere.
    co_await Until([&] { return gemsLeft.Value() <= 0 || IsPlayerAtWorkIn(zone); });
    // Tested anew each frame: if the ant leaves the zone with gems remaining, input comes back and
    // the outer loop waits for its return.
    while (gemsLeft.Value() > 0 && IsPlayerAtWorkIn(zone)) {
      InputManager::Main()->SetActive(false);
      co_await NextFrame();
    }
    // A cut-away that is still running gives input back itself.
    if (FocusCamera::ActiveCameraCount() == 0) InputManager::Main()->SetActive(true);
  }
  StopPointingAt(zone);
  NextTutorial = Phase11Upgrade;
}

}  // namespace game
