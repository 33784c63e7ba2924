/*
 * Keeps the colony's lists of ants and serves their re-planning. A battle, hunger, a change of the
 * food box or of the queen's state marks a kind of ant as pending, and the next update runs one
 * pass for it, however many events asked. Waking sorts the slots by kind, and both the passes and
 * the upgrades read those lists. Hungry ants have a list of their own, where a feeder claims an
 * entry so that no other feeder heads for the same ant.
 */
#include "game/colony/ants/ants_manager.h"

#include <algorithm>
#include <utility>

#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ant_room.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/queen.h"
#include "game/colony/ants/worker.h"
#include "game/colony/hit_point.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/work/work_space.h"
#include "game/design/level_designer.h"
#include "game/foundation/level_value.h"

namespace game {
namespace {

/// By then everything that ants plan by has started.
constexpr float kSecondRequestDelay = 3;

constexpr int kFullPowerHitPoints = 999999;
constexpr int kFullPowerBoxSize = 100;

int CountExisting(const AntsManager::AntPacks& packs) {
  const auto exists = [](const AIAntPack* pack) { return pack->AntWorker().IsActive(); };
  return static_cast<int>(std::count_if(packs.begin(), packs.end(), exists));
}

}  // namespace

void AntsManager::Describe(engine::Fields& fields) {
  fields.Required("player", player);
  fields.Optional("antRooms", antRooms);
}

void AntsManager::Import() {
  if (antRooms.empty()) antRooms = Scenes().FindAll<AntRoom>();
}

void AntsManager::Wake() {
  for (const AntRoom* room : antRooms) {
    if (ItemBox* box = room->FoodBox()) box->OnChangeValue.Add(this, [this](ItemBox&) { OnAnyChangeFoodBox(); });
    for (AIAntPack* pack : room->AntPacks()) {
      pack->AntWorker().OnBattleStart.Add(this, [this] { OnAnyAIAntToBattle(); });
      PacksOf(pack->AntWorker().Type()).emplace_back(pack);
    }
  }
  // The upgrades go through the lists by kind, so this has to follow the loop that fills them.
  UpdateBuffStates();

  const auto requestFeeders = [this] { AIUpdateRequest(WorkerType::Sheff); };
  OnAnyAIAntToBattle.Add(this, [this] { AIUpdateRequest(WorkerType::Battle); });
  OnAnyAntHungryChange.Add(this, requestFeeders);
  OnAnyChangeFoodBox.Add(this, requestFeeders);
  if (Queen* queen = Queen::Main()) queen->OnUpdateQueenState.Add(this, requestFeeders);
}

void AntsManager::FirstFrame() {
  // This reaches only kinds that already have an entry in the list of requests.
  After(this, kSecondRequestDelay, Clock::Real, [this] { AIUpdateRequestAll(); });
}

// Re-planning.

void AntsManager::AIUpdateRequest(WorkerType type) {
  for (Request& request : aiUpdateRequestFlags) {
    if (request.type == type) {
      request.isPending = true;
      return;
    }
  }
  aiUpdateRequestFlags.push_back({type, true});
}

void AntsManager::AIUpdateRequestAll() {
  for (Request& request : aiUpdateRequestFlags) request.isPending = true;
}

void AntsManager::Update() {
  const auto isPending = [](const Request& request) { return request.isPending; };
  if (std::none_of(aiUpdateRequestFlags.begin(), aiUpdateRequestFlags.end(), isPending)) return;

  // A pass can cause new requests, which may grow the list and invalidate a loop over it, so the
  // loop runs over a copy. The copy's size also limits the clearing below: with two known kinds, a
  // third one added meanwhile gets index 2 and stays pending.
  const std::vector<Request> known = aiUpdateRequestFlags;
  for (const Request& request : known) {
    if (request.isPending) UpdateAI(request.type);
  }
  // Of the requests made meanwhile, only a kind's very first one is left for the next frame.
  for (std::size_t i = 0; i < known.size(); ++i) aiUpdateRequestFlags[i].isPending = false;
}

void AntsManager::UpdateAI(WorkerType type) {
  for (AIAntPack* pack : PacksOf(type)) pack->FindAnyWorkingPoint();
  OnAnyAntAIUpdate();
}

// Food.

AntRoom* AntsManager::FeederRoom() const {
  for (AntRoom* room : antRooms) {
    if (room->Type() == WorkerType::Sheff) return room;
  }
  return nullptr;
}

ItemBox* AntsManager::GetFoodBox() const {
  const AntRoom* room = FeederRoom();
  return room != nullptr ? room->FoodBox() : nullptr;
}

WorkSpace* AntsManager::GetFoodBoxPoint(bool isGet) const {
  const AntRoom* room = FeederRoom();
  if (room == nullptr) return nullptr;
  // Taking needs an item in the box, while the stashing zone is returned without a look at the
  // contents.
  return isGet ? room->FoodGetPoint() : room->FoodSweeper();
}

void AntsManager::AddHungry(Worker& ant) {
  const auto isListed = [&ant](const HungryAnt& hungry) { return hungry.ant == &ant; };
  // An ant that is already listed keeps its entry and its claimer, and the feeders are not asked
  // to plan again.
  if (std::any_of(hungryAnts.begin(), hungryAnts.end(), isListed)) return;
  hungryAnts.push_back({.ant = &ant});
  OnAnyAntHungryChange();
}

void AntsManager::RemoveHungryAnt(Worker& ant) {
  const auto isListed = [&ant](const HungryAnt& hungry) { return hungry.ant == &ant; };
  // The claim goes with the entry, which frees the feeder to claim another ant on its next search.
  if (std::erase_if(hungryAnts, isListed) > 0) OnAnyAntHungryChange();
}

// An existing claim is looked up first, so a feeder that plans again midway keeps its ant instead
// of claiming a second one. Otherwise the shortest walk wins: with walks of 8, 3 and 5 where the 3
// is claimed, it gets the 5.
WorkSpace* AntsManager::GetHungryAnt(Worker& sheff) {
  const auto zoneOf = [](const HungryAnt& hungry) { return &hungry.ant->FoodSweeper().WorkSpace(); };
  for (const HungryAnt& hungry : hungryAnts) {
    if (hungry.claimer == &sheff) return zoneOf(hungry);
  }

  HungryAnt* nearest = nullptr;
  float shortest = 0;
  for (HungryAnt& hungry : hungryAnts) {
    if (hungry.claimer) continue;
    const float distance = sheff.NavMoveDistanceForTarget(zoneOf(hungry)->Position());
    // The null test lets the first unclaimed ant be chosen at any distance, even the largest float
    // of a walk that cannot be made. Equal walks keep the ant that was listed first.
    if (nearest == nullptr || distance < shortest) {
      nearest = &hungry;
      shortest = distance;
    }
  }
  if (nearest == nullptr) return nullptr;
  nearest->claimer = &sheff;
  return zoneOf(*nearest);
}

// Ants.

const AntsManager::AntPacks& AntsManager::AllAntPacks() {
  // Built at the first call and kept from then on, so the rooms and their slots must be final by
  // then.
  if (!_allAntPacks) {
    AntPacks& all = _allAntPacks.emplace();
    for (const AntRoom* room : antRooms) all.insert(all.end(), room->AntPacks().begin(), room->AntPacks().end());
  }
  return *_allAntPacks;
}

AntsManager::AntPacks AntsManager::FindActiveAntsFromType(WorkerType workerType) {
  // A copy, because erasing from the kept list would lose the other kinds for every later caller.
  AntPacks packs = AllAntPacks();
  std::erase_if(packs, [workerType](const AIAntPack* pack) { return pack->AntWorker().Type() != workerType; });
  return packs;
}

AntsManager::AntPacks AntsManager::FindNeaAnts(Vec3 targetPosition, WorkerType workerType) {
  // Each walk is measured once and stored, not searched for again at every comparison of the sort.
  // Ants that cannot get there measure the largest float and come last, in the order of their
  // rooms.
  std::vector<std::pair<float, AIAntPack*>> walks;
  for (AIAntPack* pack : FindActiveAntsFromType(workerType)) {
    walks.emplace_back(pack->AntWorker().NavMoveDistanceForTarget(targetPosition), pack);
  }
  std::stable_sort(walks.begin(), walks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  AntPacks packs;
  for (const auto& [length, pack] : walks) packs.emplace_back(pack);
  return packs;
}

int AntsManager::GetAllAntCount() { return CountExisting(AllAntPacks()); }

int AntsManager::GetAntCountFromType(WorkerType workerType) {
  return CountExisting(FindActiveAntsFromType(workerType));
}

void AntsManager::UpdateBuffStates() {
  for (const WorkerType type : kWorkerTypes) {
    const UpgradeInfo::BuffStates bought = LevelDesigner::Instance().GetUpgradeInfo(type).GetBuffStates();
    const auto apply = [&bought](Worker& worker) {
      worker.SetBuff(bought.hp, bought.attack, bought.itemStock, static_cast<float>(bought.workSpeed),
                     static_cast<float>(bought.moveSpeed));
    };
    // The player ant is reached through its own component, not through the lists of slots.
    if (type == WorkerType::Player) {
      apply(player->Ant());
    } else {
      for (const AIAntPack* pack : PacksOf(type)) apply(pack->AntWorker());
    }
  }
}

// Covers the ants in slots only; the player has a method of the same name that raises just the
// attack.
void AntsManager::DebugFullPower() {
  for (const AIAntPack* pack : AllAntPacks()) {
    Worker& worker = pack->AntWorker();
    worker.SetAtk(Worker::kFullPowerAtk);
    worker.HPGauge().HP().SetDefaultValue(kFullPowerHitPoints);
    worker.MyBox().SetMaxItemCount(kFullPowerBoxSize, Worker::kStackStep);
  }
}

}  // namespace game
