/*
 * Turns the saved unlock step and the areas' completed state into Ready areas, experience and a
 * level. At import, AutoSetPathName records the areas in hierarchy order, AutoLink sorts them into
 * level locks and chains by sheet row, and Finishing marks the teaser. At run time
 * UpdateUnlockAreas walks those lists. Experience is summed afresh on each walk, so repeating one
 * counts nothing twice.
 */
#include "game/unlocks/unlocks_manager.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "game/colony/ants/ant_room.h"
#include "game/colony/ants/ants_manager.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/focus_camera.h"
#include "game/unlocks/unlock_area.h"
#include "game/unlocks/work_presenter_sand.h"

namespace game {
namespace {

using Areas = std::vector<Handle<UnlockArea>>;

/// Seconds by which a level lock's cut-away waits for that of the area which opened it.
constexpr float kLevelLockDelay = 1;

/// The layout sheet's ids: below 0 a level lock, then the first track, and from here the second.
constexpr int kSecondTrackId = 1000;

enum class SheetMode { Free, Hide, Lock };
constexpr std::string_view NamesOf(SheetMode) { return "Free Hide Lock"; }

int ReadId(const Sheet::Row& row) {
  // These two are notes for the designer, but must be well formed.
  row.Read<int>(2);
  row.Read<SheetMode>(3);
  return row.Read<int>(0);
}

void SortByStep(Areas& areas) {
  // Stable, so areas with equal steps keep their sheet order.
  std::stable_sort(areas.begin(), areas.end(),
                   [](const auto& a, const auto& b) { return a->UnlockStep() < b->UnlockStep(); });
}

/// Makes the first `count` areas Ready in turn, as far as `step` reaches and up to the first that is still to be dug.
void Walk(const Areas& areas, std::size_t count, int step) {
  for (std::size_t i = 0; i < count; ++i) {
    // Making Ready comes before the completion test. If three areas are within reach and just the
    // first is completed, the second becomes Ready and ends the walk, and the third stays
    // untouched.
    if (!areas[i]->UpdateUnlockMode(step) || !areas[i]->IsCompletedMode()) return;
  }
}

template <class Test>
int SumExp(const std::vector<UnlocksManager::UnlockState>& records, Test counts) {
  int sum = 0;
  for (const auto& record : records) {
    // Saturating, because overflow of a signed int would be undefined.
    if (counts(*record.unlockArea)) sum = engine::SaturatingAdd(sum, record.unlockArea->Exp());
  }
  return sum;
}

}  // namespace

void UnlocksManager::Describe(engine::Fields& fields) { fields.Required("spreadSheet", spreadSheet); }

void UnlocksManager::Check(engine::Claims& /*claims*/) {
  for (const auto& lock : levelLocks) {
    // Wake uses each lock's camera without a null test.
    if (lock->Camera() == nullptr) lock->Reject("a level lock needs a 'focusCamera'");
  }
}

void UnlocksManager::Wake() {
  for (const auto& lock : levelLocks) lock->Camera()->SetAbsoluteDelay(kLevelLockDelay);
  UpdateUnlockAreas();
  // Added after the walk above, so that walk's own event does not reach this handler.
  OnAnyUnlocked.Add(this, [] { AntsManager::Main()->AIUpdateRequest(WorkerType::Work); });
}

void UnlocksManager::UpdateUnlockAreas() {
  const DataManager& data = *DataManager::Main();
  const int step = data.unlockStep->Value();
  for (const UnlockNode& node : unlockNodes) Walk(node.list, node.list.size(), step);

  int experience = 0;
  const int level = GetBeginLevel(experience);
  data.playerExp->SetValue(experience);
  // A lower result leaves the saved level alone, and the locks are walked just when the level
  // rises. Level 2 covers levelLocks[0] and [1].
  if (level > data.playerLevel->Value() && level >= 1) {
    data.playerLevel->SetValue(level);
    Walk(levelLocks, level, step);
  }
  OnAnyUnlocked();
}

int UnlocksManager::GetBeginLevel(int& beginExp) const {
  beginExp = SumExp(unlocks, [](const UnlockArea& area) { return area.IsCompletedMode(); });
  int level = 0;
  for (const auto& lock : levelLocks) {
    // With locks at steps 3 and 6 that give nothing, and areas at steps 1, 2 and 4 giving 10, 10
    // and 20, the needs are 20 and 40. Completing the first two areas gives 20, so level 1. The
    // locks must be in ascending order, since the first unmet need ends the count.
    const int need = SumExp(unlocks, [&](const UnlockArea& area) { return area.UnlockStep() < lock->UnlockStep(); });
    if (beginExp < need) break;
    ++level;
  }
  return level;
}

int UnlocksManager::GetAllExp() const {
  return SumExp(unlocks, [](const UnlockArea&) { return true; });
}

WorkSpace* UnlocksManager::GetMinSandUnlock() const {
  MostSand choice;
  for (const UnlockState& record : unlocks) choice.Consider(*record.unlockArea);
  return choice.Point();
}

void UnlocksManager::AutoSetPathName() {
  for (const auto& room : Scenes().FindAll<AntRoom>()) room->AutoInitPath();
  unlocks.clear();
  for (const auto& area : Object().GetAllBelow<UnlockArea>()) {
    // Must precede the record, which copies the path and the presenter that this sets up.
    area->AutoInit();
    unlocks.push_back({area->Path(), area, area->WorkPresenter()});
  }
  AutoLink();
  Finishing();
}

void UnlocksManager::AutoLink() {
  levelLocks.clear();
  unlockNodes.clear();

  std::array<Areas, 2> tracks;
  const std::vector<Sheet::Row>& rows = spreadSheet.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row i describes unlocks[i]. With fewer rows than areas, the trailing areas join no list.
    if (i >= unlocks.size()) rows[i].Fail(fmt::format("out of range {}", i));
    const int id = ReadId(rows[i]);
    (id < 0 ? levelLocks : tracks[id < kSecondTrackId ? 0 : 1]).push_back(unlocks[i].unlockArea);
  }
  SortByStep(levelLocks);
  for (Areas& track : tracks) SortByStep(track);

  // With locks at 3 and 6, a track of 1, 2, 4, 5, 7 gives the chains 4-5-7 and 7, and the
  // remainder 7. Areas 1 and 2 are in no chain. Chains may share areas, and each is walked
  // separately.
  for (const auto& lock : levelLocks) {
    const int lockStep = lock->UnlockStep();
    for (Areas& track : tracks) {
      std::copy_if(track.begin(), track.end(), std::back_inserter(unlockNodes.emplace_back().list),
                   [&](const auto& area) { return area->UnlockStep() > lockStep; });
      std::erase_if(track, [&](const auto& area) { return area->UnlockStep() < lockStep; });
    }
  }
  for (const Areas& rest : tracks) unlockNodes.push_back({rest});
}

void UnlocksManager::Finishing() {
  if (!unlocks.empty()) unlocks.back().unlockArea->SetComingSoon(true);
  for (const UnlockState& record : unlocks) record.unlockArea->FetchComingSoon();
}

}  // namespace game
