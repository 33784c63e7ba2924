/*
 * Drives the tutorial as a state machine over one saved phase number. A step ends by writing
 * NextTutorial, Update stores it in the saved value, and the subscription made in Init then calls
 * UpdateTutorial, which sets the gates and starts the next step as a task. Phases are compared by
 * their place in kGuidedPhases, since the enum's numbers do not follow the order of play.
 * CanGoOnFrom stands apart from this loop and only checks whether a save can carry the remaining
 * steps.
 */
#include "game/tutorial/tutorial_manager.h"

#include <algorithm>
#include <array>

#include "game/ads/interstitial_timer.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ant_room.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/queen.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_distributor.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/wave_manager.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/focus_camera.h"
#include "game/rewards/reward_item_emitter.h"
#include "game/tutorial/arrow_manager.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/unlock_area.h"
#include "game/upgrades/level_menu.h"
#include "game/upgrades/level_menu_entry_service.h"

namespace game {
namespace {

using Phase = TutorialManager::TutorialPhase;
using enum TutorialManager::TutorialPhase;

/// Seconds of real time from entering a phase to switching the constant enemies on or off.
constexpr float kEmissionDelay = 15;

/// The phases that hold something back, in the order they run.
constexpr std::array kGuidedPhases{Phase0FirstRoom, Phase1FoodRoom, Phase4Wait10Seconds, Phase6Butcher,
                                   Phase7ToFoodBox, Phase8Queen,    Phase9Egg,           Phase10NewAnt,
                                   Phase2GemRoom,   Phase3GetGem,   Phase11Upgrade,      Phase12UpgradeStatePlayer};

/// Whether `phase` is a guided one that runs before `milestone`. Every other phase runs after all of them.
bool RunsBefore(Phase phase, Phase milestone) {
  // A milestone outside the list makes the whole list count. For Phase2GemRoom, Phase10NewAnt
  // comes before it and passes although its number is higher, while Phase2GemRoom itself does not.
  const auto* const end = std::find(kGuidedPhases.begin(), kGuidedPhases.end(), milestone);
  return std::find(kGuidedPhases.begin(), end, phase) != end;
}

}  // namespace

void TutorialManager::Describe(engine::Fields& fields) {
  fields.Required("arrowManager", arrowManager);
  fields.Required("tapToMove", tapToMove);
  fields.Required("tutorialRoom", tutorialRoom);
  fields.Required("firstRoomUnlock", firstRoomUnlock);
  fields.Required("foodRoomUnlock", foodRoomUnlock);
  fields.Required("lockedRoomUnlock", lockedRoomUnlock);
  fields.Required("firstEgg", firstEgg);
  fields.Optional("lockedEggs", lockedEggs);
  fields.Required("battleTutorialCamera", battleTutorialCamera);
  fields.Required("firstGemRoom", firstGemRoom);
  fields.Required("upgradeRoom", upgradeRoom);
  fields.Required("tutorialGem", tutorialGem);
  fields.Required("levelMenu", levelMenu);
  fields.Required("levelMenuEntry", levelMenuEntry);
  fields.Required("gemRewardItemEmitter", gemRewardItemEmitter);
  fields.Required("speedRewardItemEmitter", speedRewardItemEmitter);
}

void TutorialManager::Check(engine::Claims& /*claims*/) {
  // NewAntStep, and CanGoOnFrom in Phase10NewAnt, take the front slot without looking.
  if (tutorialRoom->AntPacks().empty()) Reject("the tutorial's room needs a slot for the first egg");
}

void TutorialManager::Init() {
  // Must come before the first Update, which would otherwise write the default Phase0FirstRoom
  // over the saved phase.
  NextTutorial = static_cast<Phase>(TutorialValue().Value());
  arrowManager->Object().SetActive(false);
  TutorialValue().Subscribe([this](int phase) { UpdateTutorial(static_cast<Phase>(phase)); }, this);
  tapToMove->SetActive(true);
  Player::Main()->OnMoveOneShot.Add(this, [this] { tapToMove->SetActive(false); });
}

// If NextTutorial is written twice between two updates, only the last phase is stored.
void TutorialManager::Update() { SetTutorialValue(NextTutorial); }

LevelValue& TutorialManager::TutorialValue() { return *DataManager::Main()->tutorialLevel; }

// While the manager is updating, a value set here alone is overwritten with NextTutorial on the
// next update. To move a running tutorial, use SetNextTutorial.
void TutorialManager::SetTutorialValue(Phase phase) { TutorialValue().SetValue(static_cast<int>(phase)); }

const UnlockArea& TutorialManager::FoodRoomUnlock() const { return *foodRoomUnlock; }

// Phase13StartWave is not in the list, so this asks whether the phase is in it at all.
bool TutorialManager::IsGuided(Phase phase) { return RunsBefore(phase, Phase13StartWave); }

// Works from saved counts and levels, and rules out one obstacle after another: a wave already
// under way, rooms not dug, and then an egg or food that the remaining steps could not get.
bool TutorialManager::CanGoOnFrom(Phase phase) const {
  if (!IsGuided(phase)) return true;
  if (!WaveManager::WaveEnemiesSaveData().empty() && DataManager::Main()->currentWaveLevel->Value() > 0) return false;

  // A room must be complete only from its deadline on. In Phase1FoodRoom the first room must be
  // dug but the food room need not be; from Phase4Wait10Seconds on both must be.
  const auto isDugBy = [phase](Phase deadline, const UnlockArea* area) {
    return RunsBefore(phase, deadline) || area->IsCompletedMode();
  };
  if (!isDugBy(Phase1FoodRoom, firstRoomUnlock) || !isDugBy(Phase4Wait10Seconds, foodRoomUnlock) ||
      !isDugBy(Phase3GetGem, firstGemRoom) || !isDugBy(Phase12UpgradeStatePlayer, upgradeRoom)) {
    return false;
  }
  // From the gem room on, no step depends on the egg or the food, so the rooms are enough.
  if (!RunsBefore(phase, Phase2GemRoom)) return true;

  const Queen& queen = *Queen::Main();
  const bool isEggCarried = PlayerBox().SavedCount(ItemType::Egg) > 0;
  const bool isEggLaid = queen.MyBox().SavedCount(ItemType::Egg) > 0;
  // The egg is either still in the player's box or has already given the slot a level.
  if (phase == Phase10NewAnt) return isEggCarried || tutorialRoom->AntPacks().front()->Level().Value() > 0;
  if (phase == Phase9Egg) return isEggCarried || isEggLaid;
  // Up to Phase8Queen the egg is still to be made. One lying with the queen allows her level 1;
  // without it she must be at 0, as a higher level means that the first egg has come and gone.
  if (isEggCarried || queen.Level().Value() > (isEggLaid ? 1 : 0)) return false;

  // No other insect comes before the first ant has hatched, so the first one's food must make the egg.
  const Enemy& enemy = EnemyManager::Main()->GetTutorialEnemy();
  const bool isFoodToCome = RunsBefore(phase, Phase7ToFoodBox) && enemy.BeginMode() != Enemy::Mode::FoodBox;
  if (isFoodToCome) return true;
  const ItemBox& store = *AntsManager::Main()->GetFoodBox();
  // The heap counts only once the enemy has become a food box.
  const int inHeap = enemy.BeginMode() == Enemy::Mode::FoodBox ? enemy.FoodBox().MyBox().SavedCount(ItemType::Food) : 0;
  const int outOfStore = inHeap + PlayerBox().SavedCount(ItemType::Food);
  // Food still needed for the queen's first level, with negative progress taken as none. If that
  // level costs 10 and she has 4, 6 are wanted; with 2 outside the store and 3 saved in it, the
  // store's overflow must supply at least 1.
  const int wanted = engine::SaturatingSubtract(queen.ExpLine().front(), std::max(queen.Exp().Value(), 0));
  // Phase8Queen can draw on the store alone. An earlier phase also needs food in the heap or in
  // the player's box, so that there is something to carry.
  return (phase == Phase8Queen || outOfStore > 0) &&
         store.GetOverFlowItemCount(ItemType::Food) >=
             engine::SaturatingSubtract(wanted, outOfStore + store.SavedCount(ItemType::Food));
}

void TutorialManager::UpdateTutorial(Phase phase) {
  const bool isBeforeFirstAnt = RunsBefore(phase, Phase2GemRoom);
  const bool isOpen = !IsGuided(phase);

  if (isBeforeFirstAnt) {
    SetEggsInteractive(false);
    // Set after the other eggs are hidden, so it would show in Phase10NewAnt even if it were also
    // listed among them.
    firstEgg->SetActive(phase == Phase10NewAnt);
    // The queen may eat only in Phase8Queen. From Phase9Egg on the lock is no longer touched here.
    if (RunsBefore(phase, Phase9Egg)) Queen::Main()->AbsoluteEatLock(phase != Phase8Queen);
  }
  StartStep(phase);

  gemRewardItemEmitter->SetEnabled(isOpen);
  speedRewardItemEmitter->SetEnabled(isOpen);
  if (const auto countdown = Ads::InterstitialTimer::Main()) countdown->Object().SetActive(isOpen);

  const bool lockedEnemyEmitFlag = isBeforeFirstAnt;
  // The flag is captured by value and the delay is the same for each phase. If two phases are
  // entered 5 seconds apart, both calls run, 5 seconds apart, and the later phase has the last
  // word.
  After(this, kEmissionDelay, Clock::Real, [=] { EnemyManager::Main()->SetEmitActive(!lockedEnemyEmitFlag); });

  lockedRoomUnlock->SetAbsoluteLock(isBeforeFirstAnt);
  // The upgrade room stays locked longer than the other two, through the gem phases, until the
  // step that has it dug.
  upgradeRoom->SetAbsoluteLock(RunsBefore(phase, Phase11Upgrade));
  firstGemRoom->SetAbsoluteLock(isBeforeFirstAnt);
}

// Starting a step does not cancel the one before. All tasks share one token, tied to this
// component.
void TutorialManager::StartStep(Phase phase) {
  switch (phase) {
    case Phase0FirstRoom:
      return StartTask(_ct, UnlockRoomTutorialAsync(firstRoomUnlock, Phase1FoodRoom));
    case Phase1FoodRoom:
      return StartTask(_ct, UnlockRoomTutorialAsync(foodRoomUnlock, Phase4Wait10Seconds));
    case Phase4Wait10Seconds:
      return StartTask(_ct, WaitStep());
    case Phase6Butcher:
      // Two tasks run side by side here: the box watcher must be free to go on after the battle
      // has moved the phase forward.
      StartTask(_ct, EmptyBoxStep());
      return StartTask(_ct, BattleStep());
    case Phase7ToFoodBox:
      return StartTask(_ct, FoodBoxStep());
    case Phase8Queen:
      return StartTask(_ct, QueenStep(&EnemyManager::Main()->GetTutorialEnemy()));
    case Phase9Egg:
      return StartTask(_ct, EggStep());
    case Phase10NewAnt:
      return StartTask(_ct, NewAntStep());
    case Phase2GemRoom:
      SetEggsInteractive(true);
      tutorialGem->SetDontTouchAI(true);
      return StartTask(_ct, UnlockRoomTutorialAsync(firstGemRoom, Phase3GetGem));
    case Phase3GetGem:
      // Set again because a restart can enter this phase without passing through Phase2GemRoom.
      // Phase11Upgrade lifts it.
      tutorialGem->SetDontTouchAI(true);
      return StartTask(_ct, GemStep());
    case Phase11Upgrade:
      tutorialGem->SetDontTouchAI(false);
      return StartTask(_ct, UnlockRoomTutorialAsync(upgradeRoom, Phase12UpgradeStatePlayer));
    case Phase12UpgradeStatePlayer:
      return StartTask(_ct, UpgradeMenuStep());
    case Phase13StartWave:
      return StartTask(_ct, FirstWaveStep());
    case Phase14WaitForWaveClear:
      // This phase has no task; the next cleared wave ends it.
      WaveManager::Main()->OnWaveClearOneShot.Add(this, [this] { NextTutorial = PhaseLast; });
      return;
    case PhaseLast:
      return SetEnabled(false);
    // Phases without a step, such as Phase5ToEmptyItems, wait for nothing and are not guided, so
    // their gates are open.
    default:
      return;
  }
}

void TutorialManager::SetEggsInteractive(bool activeFlag) {
  for (SceneObject* egg : lockedEggs) egg->SetActive(activeFlag);
}

ItemBox& TutorialManager::PlayerBox() { return Player::Main()->MyBox(); }

// Registers only and does not call the watcher, so the box's present state is for the caller to
// handle.
TutorialManager::Watch::Watch(TutorialManager& manager, ItemBox& box, BoxWatcher watcher)
    : box(&box), registration(box.OnChangeValue.Add(&manager, std::bind_front(watcher, &manager))) {}

TutorialManager::Watch::~Watch() {
  // The box can be gone before the task that holds this watch, and then there is nothing to
  // unregister from.
  if (box) box->OnChangeValue.Remove(registration);
}

}  // namespace game
