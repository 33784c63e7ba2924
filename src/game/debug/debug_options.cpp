/*
 * Builds the debug panel's list of options and carries them out. Options that need the game scene
 * test for it through IsInGame() or InGame(), and otherwise do nothing or return a neutral value.
 * Automation that runs every frame is handed to DebugInstance, while resources, waves and ads go
 * to their own managers and services. Selecting a stage spans a scene load: it rewrites the
 * levels, loads the scene again and leaves a delayed call to start the wave.
 */
#include "game/debug/debug_options.h"

#include <algorithm>

#include "game/ads/ads_manager.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/player.h"
#include "game/colony/items/item_box.h"
#include "game/debug/debug_instance.h"
#include "game/design/level_designer.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/wave_manager.h"
#include "game/foundation/data_manager.h"
#include "services/bidding.h"
#include "services/mediation.h"

namespace game {
namespace {

using engine::Option;

constexpr const char* kGameScene = "Game";
constexpr float kFastestTime = 30;
constexpr int kFoodGift = 100;
/// Outside the tutorial's phases.
constexpr int kTutorialSkipped = 100;
constexpr float kWaveStartDelay = 3;

constexpr Option::Float::Range kTimeRange{1, 10};
constexpr Option::Float::Range kCameraRange{1, 100};
constexpr Option::Int::Range kStageRange{0, 54};

bool IsInGame() { return Scenes().Name() == kGameScene; }

/// The game scene's T, or none.
template <class T>
Handle<T> InGame() {
  return IsInGame() ? T::Main() : nullptr;
}

void StartSelectedWave() {
  // The old enemies go first, so that the new wave does not mix with them.
  EnemyManager::Main()->DebugAllDestroy();
  WaveManager::Main()->WaveLevelUp(nullptr, true);
}

}  // namespace

std::vector<Option> DebugOptions::Options() {
  using Button = Option::Button;
  using Flag = Option::Flag;
  using Float = Option::Float;
  using Int = Option::Int;
  // Static functions are passed as they are. The lambdas capture this because they reach members
  // of this object, so the options must not outlive it.
  return {
      {"Time", "TimeScaleDebug", Float{TimeScaleDebug, SetTimeScaleDebug, kTimeRange}},
      {"Time_BlankDummy", "TimeScaleDebugDummy", Float{TimeScaleDebugDummy, nullptr, kTimeRange}},
      {"Camera", "CameraRange", Float{CameraRange, SetCameraRange, kCameraRange}},
      {"Level", "BeginTutorialLevel", Int{BeginTutorialLevel}},
      {"Level", "SelectStage", Int{SelectStage, [this](int stage) { SetSelectStage(stage); }, kStageRange}},
      {"Resources", "Add100Food", Button{Add100Food}},
      {"Resources", "GemCount", Int{GemCount, SetGemCount}},
      {"Resources", "AutoDequeueFood", Flag{AutoDequeueFood, SetAutoDequeueFood}},
      {"AutoPlay", "IsAutoPlayEgg", Flag{IsAutoPlayEgg, SetIsAutoPlayEgg}},
      {"AutoUnlock", "IsAutoAllUnlockRoom", Flag{IsAutoAllUnlockRoom, SetIsAutoAllUnlockRoom}},
      {"AutoUnlock", "IsAutoAllUnlockAnt", Flag{IsAutoAllUnlockAnt, SetIsAutoAllUnlockAnt}},
      {"AutoUnlock", "AutoUseEgg", Button{AutoUseEgg}},
      {"GDPR", "HasUserConsent", Flag{HasUserConsent}},
      {"Ads", "ShowMediationDebugger", Button{ShowMediationDebugger}},
      {"Ads", "AmazonEnableTesting",
       Flag{[this] { return AmazonEnableTesting(); }, [this](bool flag) { SetAmazonEnableTesting(flag); }}},
      {"Ant", "FullPower", Button{FullPower}},
      {"MaxAd", "IsDontAds", Flag{IsDontAds, SetIsDontAds}},
  };
}

float DebugOptions::TimeScaleDebug() { return Time().Scale(); }

void DebugOptions::SetTimeScaleDebug(float value) {
  // Keeps the scale between 1 and 30: 0 becomes 1 and 50 becomes 30. The panel's own range already
  // stops at 10.
  if (IsInGame()) Time().SetScale(std::clamp(value, 1.0F, kFastestTime));
}

float DebugOptions::CameraRange() {
  const auto player = InGame<Player>();
  // Outside the game scene this gives 1, the lower end of kCameraRange.
  return player ? player->CameraRange() : 1;
}

void DebugOptions::SetCameraRange(float height) {
  if (const auto player = InGame<Player>()) player->SetCameraRange(height);
}

int DebugOptions::BeginTutorialLevel() {
  const auto data = InGame<DataManager>();
  return data ? data->currentWaveLevel->Value() : 0;
}

// A stage is one above the wave level: level 4 reads as stage 5. The largest int stays as it is
// instead of overflowing.
int DebugOptions::SelectStage() { return engine::SaturatingAdd(BeginTutorialLevel(), 1); }

void DebugOptions::SetSelectStage(int stage) {
  const auto data = InGame<DataManager>();
  if (!data) return;

  const LevelDesigner& design = LevelDesigner::Instance();
  bool isOverFlow = false;
  // Stage 10 gives level 8, since a stage reads one above its level and the delayed start moves on
  // by one more wave. Stage 0 gives -2, which the clamp raises to 0.
  const int level = design.ClampWaveLevel(engine::SaturatingAdd(stage, -2), isOverFlow);
  // Leaves a row for the wave that follows. With a table of 50 rows the clamp can return 50, which
  // becomes 49 here, and level 50 then plays the last row.
  data->currentWaveLevel->SetValue(std::min(level, design.MaxWave() - 1));
  data->overFlowLevel->SetValue(0);
  // Both saves are deleted before the load, so that the new scene does not bring back the old
  // enemies and wave.
  EnemyManager::Main()->DebugAllDeleteSave();
  WaveManager::Main()->SaveDelete();
  data->tutorialLevel->SetValue(kTutorialSkipped);
  Scenes().Load(kGameScene);

  // The call has no owner, so as to outlive the scene. That of an earlier selection would strike the new scene early.
  doStartWave.Kill();
  // The real clock keeps the wait at three seconds whatever the time scale is set to.
  doStartWave = After(engine::Owner::Nobody(), kWaveStartDelay, Clock::Real, StartSelectedWave);
}

void DebugOptions::Add100Food() {
  const auto colony = InGame<AntsManager>();
  ItemBox* store = colony ? colony->GetFoodBox() : nullptr;
  if (store == nullptr) return;
  for (int i = 0; i < kFoodGift; ++i) store->AddOverFlowItem(ItemType::Food);
  // Called once, after the whole gift is in the store.
  store->OnChange();
}

int DebugOptions::GemCount() {
  const auto data = InGame<DataManager>();
  return data ? data->gemCount->Value() : 0;
}

void DebugOptions::SetGemCount(int count) {
  if (const auto data = InGame<DataManager>()) data->gemCount->SetValue(count);
}

// The scene is tested first because DebugInstance::Main() creates an instance when there is none,
// and merely reading a flag must not do that in another scene.
bool DebugOptions::AutoDequeueFood() { return IsInGame() && DebugInstance::Main()->DebugAutoStockFood; }

void DebugOptions::SetAutoDequeueFood(bool flag) {
  if (IsInGame()) DebugInstance::Main()->DebugAutoStockFood = flag;
}

bool DebugOptions::IsAutoPlayEgg() { return IsInGame() && DebugInstance::Main()->IsAutoPlay; }

void DebugOptions::SetIsAutoPlayEgg(bool flag) {
  if (IsInGame()) DebugInstance::Main()->IsAutoPlay = flag;
}

bool DebugOptions::IsAutoAllUnlockRoom() { return IsInGame() && DebugInstance::Main()->DebugFlagRoom(); }

void DebugOptions::SetIsAutoAllUnlockRoom(bool flag) {
  if (IsInGame()) DebugInstance::Main()->SetDebugAutoRoom(flag);
}

bool DebugOptions::IsAutoAllUnlockAnt() { return IsInGame() && DebugInstance::Main()->DebugFlagAnt(); }

void DebugOptions::SetIsAutoAllUnlockAnt(bool flag) {
  if (IsInGame()) DebugInstance::Main()->SetDebugAutoAnt(flag);
}

void DebugOptions::AutoUseEgg() {
  // The order of the two tests matters: outside the game scene the queen is not touched, and
  // without an egg no slot is raised.
  if (!IsInGame() || !DebugInstance::SpendQueensEgg()) return;
  for (const AIAntPack* slot : Scenes().FindAll<AIAntPack>()) {
    if (slot->Object().IsActiveInHierarchy() && slot->Level().Value() <= 0) {
      slot->Level().Increment();
      // One egg pays for one level, so the search ends at the first match.
      return;
    }
  }
}

// Asks a shared service and not an object of the scene, so it needs no scene test.
bool DebugOptions::HasUserConsent() { return Shared<services::Mediation>().HasUserConsent(); }

void DebugOptions::ShowMediationDebugger() {
  if (IsInGame()) Shared<services::Mediation>().ShowDebugger();
}

void DebugOptions::SetAmazonEnableTesting(bool flag) {
  if (!IsInGame()) return;
  // Kept here because AmazonEnableTesting() reads this copy and does not ask the bidding service.
  _enableTesting = flag;
  Shared<services::Bidding>().SetTestMode(flag);
}

void DebugOptions::FullPower() {
  if (!IsInGame()) return;
  AntsManager::Main()->DebugFullPower();
  Player::Main()->DebugFullPower();
}

bool DebugOptions::IsDontAds() { return AdsManager::IsDontAds(); }

void DebugOptions::SetIsDontAds(bool flag) {
  if (IsInGame()) AdsManager::SetIsDontAds(flag);
}

}  // namespace game
