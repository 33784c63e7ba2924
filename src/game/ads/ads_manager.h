#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/telemetry/reward_type.h"
#include "services/mediation.h"

namespace engine {
class Button;
}

namespace game {

class TokenObject;

/// The game's gateway to the mediation service. It keeps every ad unit loaded and the banner up, shows interstitials
/// at most once per interval, and runs one rewarded request at a time. It is a settings asset, so it lasts the run.
class AdsManager {
 public:
  using RewardType = game::RewardType;

  static constexpr std::string_view kFolder = "assets";

  static AdsManager& Instance();

  /// While set, no interstitial shows and every rewarded request is granted at once. Never saved.
  static bool IsDontAds() { return Instance().isDontAds; }
  static void SetIsDontAds(bool flag) { Instance().isDontAds = flag; }

  void Describe(engine::Fields& fields);

  /// Neither list is ever empty. An empty banner id means no banner.
  const std::vector<std::string>& InterstitialAdUnitIDs() const { return interstitialAdUnitIDs; }
  const std::vector<std::string>& RewardedAdUnitIDs() const { return rewardedAdUnitIDs; }
  const std::string& BannerAdUnitID() const { return bannerAdUnitID; }

  /// Ends when the mediation service is initialised, however long that takes.
  Task InitAdsAsync();
  bool IsInitialize() const { return isInitialize; }

  void LoadAds();
  /// A failed load is tried again for ever, after a delay that grows. Until then, asking for the unit does nothing.
  void LoadAd(const std::string& id);
  bool IsAdReady(const std::string& id) const;
  bool IsAllAdsReady() const;

  /// A request inside the interval, or while an interstitial is up, is dropped.
  void ShowInterstitialAd(int idNumber);
  /// Replaces the previous request. `button` is off and `loadingObject` shown while an advert is being prepared.
  /// Each action may be empty, and none runs once the object of `tokenObject` is destroyed.
  void ShowRewardedAd(int idNumber, Action startAction, Action endAction, Action getRewardEvent,
                      Action failedRewardEvent, Handle<engine::Button> button, Handle<SceneObject> loadingObject,
                      Handle<TokenObject> tokenObject, RewardType rewardType, int level);
  /// Shows a rewarded unit as soon as it is ready.
  Task LoadRewardAsync(std::string id);
  void UpdateLastShowAdTime() { LastShowAdTime = Time().Now(Clock::Real); }

  static void CreateBanner(const std::string& id);
  void HideBanner();
  static int GetAdaptiveBannerHeight();

  /// Despite the name, these are the mediation service's muted flag.
  static bool AudioEnable();
  static void SetAudioEnable(bool flag);

  static void SendFirebaseEvent(const services::AdInfo& /*info*/) {}

  /// An interstitial failed to load, or a rewarded request was cancelled.
  Event<> OnAnyFailedLoad;
  Event<> OnAnyGetReward;
  Event<> OnCloseInterstitial;

 private:
  using AdInfo = services::AdInfo;
  using AdError = services::AdError;

  std::optional<services::AdFormat> FormatOf(const std::string& id) const;
  std::vector<std::string> AllAdUnitIDs() const;
  bool IsLinkAlive() const { return LinkObject && !LinkObject->IsEnding(); }
  void RunIfLinked(const Action& action) const;
  Task RequestRewardAsync(std::string id);
  void CancelReward();

  void RegisterHandlers();
  void OnMaxInitialized();
  void OnLoadedEvent(const std::string& id, const AdInfo& info);
  void OnLoadFailedEvent(const std::string& id, const AdError& error);
  void OnDisplayedEvent(const std::string& id, const AdInfo& info);
  void OnFailedToDisplayEvent(const std::string& id, const AdError& error, const AdInfo& info);
  void OnHiddenEvent(const std::string& id, const AdInfo& info);
  void OnRewardedAdReceivedRewardEvent(const std::string& message, const services::AdReward& reward,
                                       const AdInfo& info);
  void OnClickedEvent(const std::string& /*id*/, const AdInfo& /*info*/) {}
  void OnBannerAdRevenuePaidEvent(const std::string& /*id*/, const AdInfo& /*info*/) {}
  void OnBannerAdExpandedEvent(const std::string& /*id*/, const AdInfo& /*info*/) {}
  void OnBannerAdCollapsedEvent(const std::string& /*id*/, const AdInfo& /*info*/) {}
  void OnAdRevenuePaidEvent(const std::string& /*id*/, const AdInfo& /*info*/) {}

  std::string sdkKey;
  std::vector<std::string> interstitialAdUnitIDs;
  std::vector<std::string> interstitialAdUnitIDsIOS;
  std::vector<std::string> rewardedAdUnitIDs;
  std::vector<std::string> rewardedAdUnitIDsIOS;
  std::string bannerAdUnitID;
  std::string bannerAdUnitIDIOS;
  /// The least real time from a closed interstitial or an earned reward to the next interstitial.
  float interval = 15;

  Tween _doErrorTimer;
  /// By unit: whether a load is in flight, and how many have failed in a row.
  std::map<std::string, bool> BeginLoadAds;
  std::map<std::string, int> RetryAttemptAds;
  /// By unit: its one retry, while that waits.
  std::map<std::string, Tween> pendingRetries;
  double LastShowAdTime = 0;

  // The current rewarded request.
  Handle<SceneObject> LinkObject;
  Action OnGetReward;
  Action OnFailedReward;
  Action OnLoadStartReward;
  Action OnLoadEndReward;
  bool IsGetReward = false;
  /// The request's button is off, and its cover shown, while a unit loads.
  bool isButtonHeld = false;

  bool IsBeginShowAnyInterstitial = false;
  bool isInitialize = false;
  bool isDontAds = false;
};

}  // namespace game
