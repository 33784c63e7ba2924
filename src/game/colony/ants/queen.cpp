/*
 * Runs the queen's cycle from food to egg. A finished feeding adds one experience; that change, or
 * an egg going back to the pool, leads to a check that may raise her level and lay one egg. Her
 * level can lag behind her experience while an egg is out, and the feeding zone stays shut for
 * that time.
 */
#include "game/colony/ants/queen.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_distributor.h"
#include "game/colony/work/work_space.h"
#include "game/design/level_designer.h"
#include "game/foundation/level_value.h"
#include "game/foundation/pool_manager.h"
#include "game/telemetry/analytics_manager.h"

namespace game {
namespace {

const engine::Prefab<Item>& EggPrefab() { return LevelDesigner::Instance().GetItemPrefab(ItemType::Egg); }

}  // namespace

void Queen::Describe(engine::Fields& fields) {
  fields.Required("myWorkSpace", myWorkSpace);
  fields.Required("level", level);
  fields.Required("exp", exp);
  fields.Required("myBox", myBox);
  fields.Required("expLine", expLine);
  fields.Required("msgBeginLevel", msgBeginLevel);
  fields.Required("msgNextExp", msgNextExp);
  fields.Optional("expGauge", expGauge);
  fields.Required("eggDistributor", eggDistributor);
}

void Queen::Import() {
  level->SetConstIDFromPath();
  exp->SetConstIDFromPath();
}

void Queen::Check(engine::Claims& /*claims*/) {
  // The search for reached thresholds is binary and needs sorted values, and the clamp on the
  // index needs at least one. Equal neighbours are allowed.
  if (expLine.empty() || !std::is_sorted(expLine.begin(), expLine.end())) {
    Reject("'expLine' needs at least one threshold, and none below the one before it");
  }
}

void Queen::FirstFrame() {
  exp->Subscribe([this](int beginExp) { UpdateQueenState(beginExp); }, this);
  PoolManager::OnRePool(
      EggPrefab(), [this] { UpdateQueenState(exp->Value()); }, this);
  myWorkSpace->SetWork(this, true);
  // The saved experience may already stand at a threshold, so the zone is set from her state at
  // once.
  UpdateEatActive();
}

// With thresholds of 5, 12 and 20, an experience of 4 gives 0, and 12 gives 2, since a threshold
// counts as reached when it is met exactly.
int Queen::ThresholdsReached(int experience) const {
  return static_cast<int>(std::upper_bound(expLine.begin(), expLine.end(), experience) - expLine.begin());
}

// The clamp makes an index past the end give the last threshold, as happens at the top level.
int Queen::ThresholdAt(int index) const { return expLine[std::clamp(index, 0, LevelCount() - 1)]; }

bool Queen::IsLevelMax() const { return ThresholdsReached(exp->Value()) >= LevelCount(); }

// With thresholds of 5, 12 and 20, level 1 and experience 12 stop her. Rising to level 2 moves the
// comparison on to 20, and she can eat again.
bool Queen::StopperFlag() const { return exp->Value() >= ThresholdAt(level->Value()); }

bool Queen::IsAnyExistEgg() { return PoolManager::GetActiveObjectCount(EggPrefab()) > 0; }

bool Queen::HaveEgg() const { return myBox->FindAnyItem(); }

void Queen::AbsoluteEatLock(bool flag) {
  _absoluteEatLock = flag;
  UpdateEatActive();
}

void Queen::UpdateEatActive() { myWorkSpace->SetActive(IsEatActive()); }

void Queen::UpdateQueenState(int beginExp) {
  UpdateLevelView(beginExp);
  // A negative saved level counts as 0. An egg that her box could not hold would be lost, and block her for good.
  const int beginLevel = std::max(level->Value(), 0);
  // One rise for each call: if the experience has passed two thresholds, the second egg waits
  // until the first is back in the pool and triggers the next check.
  if (beginLevel < ThresholdsReached(beginExp) && !IsAnyExistEgg() && !myBox->IsMax()) {
    // The level rises before the egg is laid, so listeners to the new egg already see the new
    // level.
    level->SetValue(beginLevel + 1);
    AnalyticsManager::ProgressionEvent(AnalyticsManager::ProgressionStatus::Complete,
                                       AnalyticsManager::SendType::QueenLevel, level->Value());
    CreateEgg();
    UpdateLevelView(beginExp);
    UpdateEatActive();
  }
  OnUpdateQueenState();
}

void Queen::CreateEgg() {
  Item& egg = Item::TakeFromPool(ItemType::Egg);
  egg.Object().SetPosition(Position());
  myBox->Enqueue(egg);
  OnCreateEggOneShot.RunOnce();
}

void Queen::UpdateLevelView(int beginExp) {
  const int beginLevel = std::max(level->Value(), 0);
  float progress = 1;
  if (beginLevel < LevelCount()) {
    // With thresholds of 5 and 12, level 1 and experience 8 show level 2, "3 / 7" and a gauge
    // filled to 3/7.
    const int previous = beginLevel > 0 ? ThresholdAt(beginLevel - 1) : 0;
    const int gained = std::max(engine::SaturatingSubtract(beginExp, previous), 0);
    // At least 1, because equal thresholds would otherwise lead to a division by zero.
    const int needed = std::max(ThresholdAt(beginLevel) - previous, 1);
    msgBeginLevel->SetText(std::to_string(beginLevel + 1));
    msgNextExp->SetText(fmt::format("{} / {}", gained, needed));
    progress = static_cast<float>(gained) / static_cast<float>(needed);
  } else {
    msgBeginLevel->SetText("MAX");
    msgNextExp->SetText("MAX");
  }
  if (expGauge) expGauge->SetFill(progress);
}

void Queen::ICompleteAction(Worker& beginWorker) {
  // Feeding comes first, since it may reach the threshold; the zone is then set up with eating
  // already off.
  FeedFood(beginWorker.MyBox());
  myWorkSpace->SetWork(this, IsEatActive());
}

void Queen::FeedFood(ItemBox& box) {
  // A negative saved value counts as 0, and the sum stops at the largest integer instead of
  // overflowing.
  exp->SetValue(engine::SaturatingAdd(std::max(exp->Value(), 0), 1));
  if (Item* food = box.DequeueItem(ItemType::Food)) food->Throw(this, Position());
}

// With thresholds of 5, 12 and 20, an experience of 7 has reached one and is set to 12.
void Queen::DebugLevelUp() { exp->SetValue(ThresholdAt(ThresholdsReached(exp->Value()))); }

}  // namespace game
