/*
 * Adds up frame time while active and requests an interstitial when the sum reaches the limit.
 * Rewards, closed ads and the limit itself share one reset, and the view refresh behind it touches
 * the label and animator only on a change.
 */
#include "game/ads/interstitial_timer.h"

#include "engine/ui/label.h"
#include "game/ads/ads_manager.h"
#include "game/foundation/data_manager.h"

namespace game::Ads {

void InterstitialTimer::Describe(engine::Fields& fields) {
  fields.Optional("viewTime", viewTime);
  fields.Required("timeViewer", timeViewer);
  fields.Required("animator", animator);
  fields.Optional("rewardToReset", rewardToReset);
  fields.Optional("timeSpan", timeSpan);
}

void InterstitialTimer::Wake() {
  Scenes().OnLoaded.Add(this, [this] {
    if (DataManager::Main()) isActive = true;
  });
  AdsManager::Instance().OnAnyGetReward.Add(this, [this] { ResetTimer(); });
  AdsManager::Instance().OnCloseInterstitial.Add(this, [this] { ResetTimer(); });
  Object().KeepAcrossLoads();
}

void InterstitialTimer::Update() {
  if (!isActive) return;
  _timer += Time().Step(scaleMode == TimeScaleMode::Normal ? Clock::Game : Clock::Real);
  if (_timer >= static_cast<float>(timeSpan)) {
    // Reset first, so the count is already back at 0 when the request runs.
    ResetTimer();
    AdsManager::Instance().ShowInterstitialAd(0);
  }
  RefreshView();
}

void InterstitialTimer::ResetTimer() {
  _timer = 0;
  RefreshView();
}

void InterstitialTimer::RefreshView() {
  // Truncation makes a started second count in full: with timeSpan 120, 114.9 gives 6 and 115
  // gives 5, which is when the view appears for a viewTime of 5.
  const int remaining = timeSpan - static_cast<int>(_timer);
  if (remaining == BeginTime) return;
  BeginTime = remaining;
  timeViewer->SetText(std::to_string(remaining));

  const bool isShow = remaining <= viewTime;
  if (isShow == _isShow) return;
  _isShow = isShow;
  animator->SetBool(Active, isShow);
}

}  // namespace game::Ads
