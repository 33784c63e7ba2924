/*
 * Hands rocks out to ants and records who holds which. A booking has two sides: the ant in the
 * rock's table entry, and the rock that the ant itself remembers. Init must run first, as it gives
 * the collected rocks their entries and ties the table to the events of rocks and ants. A search
 * then drops the ant's old booking, walks the rocks listed for its grid cell and books the first
 * one that is free.
 */
#include "game/unlocks/gem_rock_manager.h"

#include <utility>

#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/worker.h"
#include "game/colony/hit_point.h"
#include "game/colony/work/work_space.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/gem_rock_pack.h"

namespace game::Gem {

using Scripts::Ant::NavInit;

void GemRockManager::Describe(engine::Fields& fields) {
  fields.Required("antsManager", antsManager);
  fields.Required("navInit", navInit);
}

void GemRockManager::Init(const std::vector<Handle<GemRockPack>>& packs) {
  for (const auto& pack : packs) pack->Init();
  for (const auto& rock : gemRocks) Watch(*rock);

  for (const Handle<AIAntPack> digger : antsManager->FindActiveAntsFromType(WorkerType::Work)) {
    digger->AntWorker().HPGauge().OnDie.Add(this, [this, digger, pairsAtStart = gemRockPairs] {
      for (const GemRockPair& pair : pairsAtStart) {
        if (pair.ant == digger) BookerOf(*pair.rock) = nullptr;
      }
    });
  }
}

void GemRockManager::Watch(GemRock& rock) {
  rock.MyWorkSpace()->OnEmptyWorker.Add(this, [this, watched = Handle(&rock)] {
    if (watched && watched->IsActive()) AssignAntFromGemRock(*watched);
  });
  rock.OnEmptyGem.Add(this, [this](GemRock& emptied) { BookerOf(emptied) = nullptr; });
  rock.OnUpdateWork.Add(this, [this](GemRock& refilled) { AssignAntFromGemRock(refilled); });
  // Called for its side effect: it gives the rock an entry before anyone books it.
  BookerOf(rock);
}

// The reference points into gemRockPairs, so use it at once: adding another rock's entry may move
// the vector's storage and leave it dangling.
Handle<AIAntPack>& GemRockManager::BookerOf(GemRock& rock) {
  for (GemRockPair& pair : gemRockPairs) {
    if (pair.rock == &rock) return pair.ant;
  }
  gemRockPairs.push_back({&rock, nullptr});
  return gemRockPairs.back().ant;
}

WorkSpace* GemRockManager::GetEmptyWorkerGemRock(AIAntPack& aiAnt) {
  ResetBooking(aiAnt);
  if (gemRockPairs.empty()) return nullptr;
  // With rocks at distances 3, 5 and 9, the first booked by another ant and the second closed to
  // the AI, the ant gets the one at 9.
  for (const NavInit::GemInfo& info : GetBlockGemInfos(aiAnt)) {
    GemRock& rock = *info.gem;
    const AIAntPack* booker = BookerOf(rock);
    if (rock.IsDontTouchAI() || (booker != nullptr && booker != &aiAnt)) continue;
    Booking(aiAnt, rock);
    return rock.MyWorkSpace();
  }
  return nullptr;
}

std::vector<NavInit::GemInfo> GemRockManager::GetBlockGemInfos(const AIAntPack& aiAnt) const {
  const NavInit::BlockInfo* block = navInit->BlockAt(aiAnt.AntWorker().Position());
  if (block == nullptr) return {};
  // Filters a copy, since the cell belongs to the grid and a rock that is dry now must be found
  // there again after its refill.
  std::vector<NavInit::GemInfo> infos = block->neaGems;
  std::erase_if(infos, [](const NavInit::GemInfo& info) { return !info.gem->IsActive(); });
  return infos;
}

void GemRockManager::Booking(AIAntPack& aiAnt, GemRock& gem) {
  aiAnt.SetBookingGemRock(&gem);
  const Handle<AIAntPack> displaced = std::exchange(BookerOf(gem), &aiAnt);
  if (displaced && displaced != &aiAnt) displaced->FindAnyWorkingPoint();
}

void GemRockManager::ResetBooking(AIAntPack& aiAnt) {
  GemRock* booked = aiAnt.BookingGemRock();
  if (booked == nullptr) return;
  BookerOf(*booked) = nullptr;
  aiAnt.SetBookingGemRock(nullptr);
}

void GemRockManager::ResetBooking(GemRock& gemRock) {
  if (const Handle<AIAntPack> booker = std::exchange(BookerOf(gemRock), nullptr)) ResetBooking(*booker);
}

void GemRockManager::RemoveAntToGemRock(GemRock& gemRock) {
  if (const Handle<AIAntPack> booker = std::exchange(BookerOf(gemRock), nullptr)) {
    booker->AntWorker().RemoveWork(*gemRock.MyWorkSpace());
  }
}

void GemRockManager::AutoInit() {
  gemRocks = Object().GetAllBelow<GemRock>();
  // A rock hidden when this runs is left out, and Init then subscribes to none of its events.
  std::erase_if(gemRocks, [](const auto& rock) { return !rock->Object().IsActiveInHierarchy(); });
}

}  // namespace game::Gem
