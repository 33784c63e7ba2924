/*
 * Drives the mediation service from its start to the end of an advert. Events move the state:
 * LoadAd marks a unit as in flight, a load event clears the mark, and a failure sets a delayed
 * retry that calls LoadAd again. A rewarded request stores its actions together with the object
 * they depend on; a task then shows the unit, and the display, reward and hidden events run the
 * stored actions. When a full-screen advert closes or cannot be displayed, its unit is loaded
 * again.
 */
#include "game/ads/ads_manager.h"

#include <algorithm>

#include "engine/content/asset.h"
#include "engine/core/device.h"
#include "engine/ui/button.h"
#include "game/ads/token_object.h"
#include "game/foundation/sound_manager.h"
#include "game/telemetry/adjust_sdk_provider.h"
#include "game/telemetry/analytics.h"
#include "game/telemetry/analytics_manager.h"

namespace game {
namespace {

using services::AdFormat;

constexpr float kRewardTimeout = 5;
constexpr float kSoundRestoreDelay = 0.5F;
constexpr int kLongestRetryExponent = 6;
constexpr float kBannerHeightFactor = 2.25F;

services::Mediation& Mediation() { return Shared<services::Mediation>(); }

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Wraps the number round the list, so with three ids number 4 picks index 1. The list must not be
// empty, which RequireUnits sees to.
const std::string& Pick(const std::vector<std::string>& ids, int idNumber) {
  return ids[static_cast<std::size_t>(idNumber) % ids.size()];
}

void RequireUnits(engine::Fields& fields, std::string_view key, std::vector<std::string>& ids) {
  fields.Required(key, ids);
  if (ids.empty() || Contains(ids, "")) fields.Fail(fmt::format("'{}' needs at least one id, and no empty one", key));
}

}  // namespace

AdsManager& AdsManager::Instance() { return engine::LoadAsset<AdsManager>("AdsManager"); }

void AdsManager::Describe(engine::Fields& fields) {
  fields.Required("sdkKey", sdkKey);
  RequireUnits(fields, "interstitialAdUnitIDs", interstitialAdUnitIDs);
  fields.Optional("interstitialAdUnitIDsIOS", interstitialAdUnitIDsIOS);
  RequireUnits(fields, "rewardedAdUnitIDs", rewardedAdUnitIDs);
  fields.Optional("rewardedAdUnitIDsIOS", rewardedAdUnitIDsIOS);
  fields.Optional("bannerAdUnitID", bannerAdUnitID);
  fields.Optional("bannerAdUnitIDIOS", bannerAdUnitIDIOS);
  fields.Optional("interval", interval);
}

// Starting.

Task AdsManager::InitAdsAsync() {
  // The handlers go in before the service starts, so that its initialised event cannot be missed;
  // the wait below depends on it.
  RegisterHandlers();
  const services::Mediation::Config config{
      .key = sdkKey, .userId = Shared<engine::Device>().uniqueId, .isVerbose = false, .unitIds = AllAdUnitIDs()};
  Mediation().Initialize(config);
  co_await Until([this] { return isInitialize; });
}

void AdsManager::RegisterHandlers() {
  const auto listen = [this](auto& event, auto handler) {
    // The handlers hold a bare `this` and belong to nobody, which works because this asset lasts
    // the run.
    event.Add(engine::Owner::Nobody(), std::bind_front(handler, this));
  };
  services::AdEvents& rewarded = Mediation().Events(AdFormat::Rewarded);
  services::AdEvents& interstitial = Mediation().Events(AdFormat::Interstitial);
  services::AdEvents& banner = Mediation().Events(AdFormat::Banner);
  const auto all = {&rewarded, &interstitial, &banner};
  const auto fullScreen = {&rewarded, &interstitial};

  listen(Mediation().OnInitialized, &AdsManager::OnMaxInitialized);
  for (auto* events : all) listen(events->OnLoaded, &AdsManager::OnLoadedEvent);
  for (auto* events : all) listen(events->OnLoadFailed, &AdsManager::OnLoadFailedEvent);
  for (auto* events : fullScreen) listen(events->OnDisplayFailed, &AdsManager::OnFailedToDisplayEvent);
  for (auto* events : fullScreen) listen(events->OnDisplayed, &AdsManager::OnDisplayedEvent);
  for (auto* events : all) listen(events->OnClicked, &AdsManager::OnClickedEvent);
  for (auto* events : fullScreen) listen(events->OnHidden, &AdsManager::OnHiddenEvent);
  listen(rewarded.OnRewarded, &AdsManager::OnRewardedAdReceivedRewardEvent);
  listen(banner.OnRevenuePaid, &AdsManager::OnBannerAdRevenuePaidEvent);
  listen(banner.OnExpanded, &AdsManager::OnBannerAdExpandedEvent);
  listen(banner.OnCollapsed, &AdsManager::OnBannerAdCollapsedEvent);
  for (auto* events : {&interstitial, &rewarded, &banner}) {
    listen(events->OnRevenuePaid, &AdsManager::OnAdRevenuePaidEvent);
  }
}

void AdsManager::OnMaxInitialized() {
  // The event alone is not enough: if the service does not report itself initialised, InitAdsAsync
  // goes on waiting.
  if (Mediation().IsInitialized()) isInitialize = true;
}

// Keeping the units loaded.

std::optional<AdFormat> AdsManager::FormatOf(const std::string& id) const {
  if (Contains(interstitialAdUnitIDs, id)) return AdFormat::Interstitial;
  if (Contains(rewardedAdUnitIDs, id)) return AdFormat::Rewarded;
  if (id == bannerAdUnitID) return AdFormat::Banner;
  return std::nullopt;
}

// Lists each id once, in authored order, and leaves out an empty banner id, so LoadAds does not
// ask twice for a shared unit.
std::vector<std::string> AdsManager::AllAdUnitIDs() const {
  std::vector<std::string> ids;
  const auto add = [&ids](const std::string& id) {
    if (!id.empty() && !Contains(ids, id)) ids.push_back(id);
  };
  for (const std::string& id : interstitialAdUnitIDs) add(id);
  for (const std::string& id : rewardedAdUnitIDs) add(id);
  add(bannerAdUnitID);
  return ids;
}

void AdsManager::LoadAds() {
  for (const std::string& id : AllAdUnitIDs()) LoadAd(id);
}

// The order of the tests below matters. The in-flight mark is set only once no retry is waiting;
// set earlier, it would stay on without a load and block the retry when that came.
void AdsManager::LoadAd(const std::string& id) {
  // A unit whose load failed is loaded again by its retry alone, so that however often it is asked for meanwhile, its
  // attempts keep their growing distance.
  if (id.empty() || pendingRetries[id] || std::exchange(BeginLoadAds[id], true)) return;
  const auto format = FormatOf(id);
  if (!format) return;
  if (format == AdFormat::Banner) return CreateBanner(id);
  // This runs for background loads as well, so the current request's button goes off until the
  // load event gives it back.
  if (format == AdFormat::Rewarded) RunIfLinked(OnLoadStartReward);
  Mediation().Load(*format, id);
}

void AdsManager::OnLoadedEvent(const std::string& id, const AdInfo& /*info*/) {
  BeginLoadAds[id] = false;
  // Success starts the row of failures afresh, so the next failure waits the shortest delay again.
  RetryAttemptAds[id] = 0;
  if (FormatOf(id) == AdFormat::Rewarded) RunIfLinked(OnLoadEndReward);
  if (FormatOf(id) == AdFormat::Banner) Mediation().ShowBanner(id);
}

void AdsManager::OnLoadFailedEvent(const std::string& id, const AdError& error) {
  engine::LogInfo("ロード失敗:{}", error.loadFailureInfo);
  BeginLoadAds[id] = false;
  // The count goes up first, so the delays are 2, 4, 8, 16, 32 and 64 seconds, and 64 from then
  // on.
  const auto delay = static_cast<float>(1 << std::min(++RetryAttemptAds[id], kLongestRetryExponent));
  pendingRetries[id].Kill();
  pendingRetries[id] = After(engine::Owner::Nobody(), delay, Clock::Real, [this, id] {
    // Must come before LoadAd, which returns at once while a retry is recorded for the unit.
    pendingRetries.erase(id);
    LoadAd(id);
  });
  if (FormatOf(id) == AdFormat::Interstitial) OnAnyFailedLoad();
  // The load has ended, so the button that waited for it is given back.
  if (FormatOf(id) == AdFormat::Rewarded) RunIfLinked(OnLoadEndReward);
}

bool AdsManager::IsAdReady(const std::string& id) const {
  const auto format = FormatOf(id);
  // A configured banner counts as ready without being asked about, so IsAllAdsReady waits only for
  // the full-screen units. An unknown id is not ready.
  return format && (format == AdFormat::Banner || (isInitialize && Mediation().IsReady(*format, id)));
}

bool AdsManager::IsAllAdsReady() const {
  const std::vector<std::string> ids = AllAdUnitIDs();
  return isInitialize && std::all_of(ids.begin(), ids.end(), [this](const auto& id) { return IsAdReady(id); });
}

// Asking for a full-screen advert.

void AdsManager::ShowInterstitialAd(int idNumber) {
  if (IsDontAds() || Time().Now(Clock::Real) - LastShowAdTime < interval || IsBeginShowAnyInterstitial) return;
  Mediation().Show(AdFormat::Interstitial, Pick(interstitialAdUnitIDs, idNumber));
  // Stays set until the advert is hidden or fails to display, and further requests are dropped
  // until then.
  IsBeginShowAnyInterstitial = true;
}

void AdsManager::ShowRewardedAd(int idNumber, Action startAction, Action endAction, Action getRewardEvent,
                                Action failedRewardEvent, Handle<engine::Button> button,
                                Handle<SceneObject> loadingObject, Handle<TokenObject> tokenObject,
                                RewardType rewardType, int level) {
  // Also used when adverts are switched off, so the reward is reported to analytics in that case
  // too.
  const auto grant = [reward = std::move(getRewardEvent), rewardType, level] {
    RunIfSet(reward);
    AnalyticsManager::RewardEvent(rewardType, level);
  };
  if (IsDontAds()) return grant();

  // Builds the matching pair of steps that take the button away and give it back. The inner
  // function copies what it needs, since it is stored and runs after this call has returned.
  const auto loadingStep = [&](bool isLoading, Action then) {
    return [this, button, loadingObject, isLoading, then = std::move(then)] {
      isButtonHeld = isLoading;
      if (button) button->SetInteractable(!isLoading);
      if (loadingObject) loadingObject->SetActive(isLoading);
      RunIfSet(then);
    };
  };
  // Once its request is replaced, nothing else would give the previous button back.
  if (isButtonHeld && LinkObject != &tokenObject->Object()) RunIfLinked(OnLoadEndReward);
  tokenObject->ResetToken();
  // From here RunIfLinked tests the new object, so the previous request's button had to be given
  // back before this.
  LinkObject = &tokenObject->Object();
  // Cleared for each request, so that OnHiddenEvent can tell whether this one earned its reward.
  IsGetReward = false;
  OnFailedReward = std::move(failedRewardEvent);
  OnLoadStartReward = loadingStep(true, std::move(startAction));
  OnLoadEndReward = loadingStep(false, std::move(endAction));
  OnGetReward = grant;
  RunIfLinked(OnLoadStartReward);

  const std::string& id = Pick(rewardedAdUnitIDs, idNumber);
  // A unit that is not ready fails the request at once instead of waiting for a load. The end
  // action still runs, to undo the start step above.
  if (!isInitialize || !IsAdReady(id)) {
    RunIfLinked(OnFailedReward);
    RunIfLinked(OnLoadEndReward);
    return;
  }
  const engine::CancelToken token = tokenObject->CancelToken();
  // The previous request's timer must go first, or it could cancel this request early when both
  // use the same token object.
  _doErrorTimer.Kill();
  _doErrorTimer = After(tokenObject, kRewardTimeout, Clock::Real, [tokenObject] { tokenObject->Cancel(); });
  // A task that is cancelled before it starts never runs, so it could not clean up.
  if (token.IsGone()) return CancelReward();
  StartTask(token, RequestRewardAsync(id));
}

// The id is taken by value because the task can outlive the caller's string.
Task AdsManager::RequestRewardAsync(std::string id) {
  bool isShown = false;
  // Runs however the task ends, cancellation during the wait included. Only a task that got as far
  // as showing the advert skips the clean-up and leaves the actions for the events.
  const engine::Finally cleanUp([&] {
    if (!isShown) CancelReward();
  });
  co_await LoadRewardAsync(id);
  isShown = true;
}

Task AdsManager::LoadRewardAsync(std::string id) {
  while (!IsAdReady(id)) {
    LoadAd(id);
    // After a failure the mark is off but a retry is waiting, so this sleeps through the delay and
    // the next load too, and wakes once a load has succeeded.
    co_await Until([&] { return !BeginLoadAds[id] && !pendingRetries[id]; });
  }
  Mediation().Show(AdFormat::Rewarded, id);
}

// Gives the button back, reports the failure, and then drops all four actions, so that a later
// event cannot run them for a request that has ended.
void AdsManager::CancelReward() {
  RunIfLinked(OnLoadEndReward);
  RunIfLinked(OnFailedReward);
  OnGetReward = OnFailedReward = OnLoadStartReward = OnLoadEndReward = nullptr;
  OnAnyFailedLoad();
}

void AdsManager::RunIfLinked(const Action& action) const {
  // A copy, since the action may make a request that replaces it.
  if (IsLinkAlive()) RunIfSet(Action(action));
}

// While one is up.

void AdsManager::OnDisplayedEvent(const std::string& id, const AdInfo& /*info*/) {
  const auto format = FormatOf(id);
  if (!format || format == AdFormat::Banner) return;
  if (const auto sound = SoundManager::Main()) sound->MuteForAds();
  // The advert is up, so preparation is over and the button comes back now, not when the advert
  // closes.
  if (format == AdFormat::Rewarded) RunIfLinked(OnLoadEndReward);
}

void AdsManager::OnFailedToDisplayEvent(const std::string& id, const AdError& error, const AdInfo& /*info*/) {
  engine::LogInfo(
      "ShowFail{}\n[Message]{}\n[Code]{}\n[Waterfall]{}\n[AdLoadFailureInfo]{}\n[MediatedNetworkErrorMessage]{}", id,
      error.message, engine::EnumName(error.code), error.waterfallName, error.loadFailureInfo, error.networkMessage);
  // Without this, a failed display would block interstitials from then on, as no hidden event need
  // follow it.
  if (FormatOf(id) == AdFormat::Interstitial) IsBeginShowAnyInterstitial = false;
  if (FormatOf(id) == AdFormat::Rewarded) RunIfLinked(OnFailedReward);
  LoadAd(id);
}

void AdsManager::OnHiddenEvent(const std::string& id, const AdInfo& info) {
  const auto format = FormatOf(id);
  if (!format || format == AdFormat::Banner) return;
  // The sound manager is looked up when the delay ends, since the one present now may have gone by
  // then.
  After(engine::Owner::Nobody(), kSoundRestoreDelay, Clock::Real, [] {
    if (const auto sound = SoundManager::Main()) sound->UpdateMute();
  });
  LoadAd(id);

  if (format == AdFormat::Interstitial) {
    IsBeginShowAnyInterstitial = false;
    // The interval counts from the closing, not the showing: closed at second 100 with an interval
    // of 15, the next may show from second 115.
    UpdateLastShowAdTime();
    OnCloseInterstitial();
    Pombrel::Analytics::Analytics::AdInterDisplay(info);
    AdjustSDKProvider::InterstitialEvent(info);
  } else if (!IsGetReward) {
    // Closed before a reward event arrived, so the request counts as failed.
    RunIfLinked(OnFailedReward);
  }
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string& /*message*/, const services::AdReward& /*reward*/,
                                                 const AdInfo& info) {
  // An earned reward also holds back interstitials for one interval.
  UpdateLastShowAdTime();
  IsGetReward = true;
  AdjustSDKProvider::RewardEvent(info);
  Pombrel::Analytics::Analytics::AdRewardDisplay(info);
  // The telemetry above is sent even if the requester has gone; the reward action and
  // OnAnyGetReward need it alive.
  if (!IsLinkAlive()) return;
  RunIfLinked(OnGetReward);
  OnAnyGetReward();
}

// The banner, and sound.

void AdsManager::CreateBanner(const std::string& id) {
  Mediation().CreateBanner(id, services::Mediation::BannerPosition::BottomCenter);
  Mediation().SetExtraParameter(AdFormat::Banner, id, "adaptive_banner", "true");
  Mediation().SetBannerBackground(id, {1, 1, 1, 1});
  Mediation().SetBannerAutoRefresh(id, true);
}

// Destroys the banner as well as hiding it, so bringing it back takes a new CreateBanner.
void AdsManager::HideBanner() {
  Mediation().HideBanner(bannerAdUnitID);
  Mediation().SetBannerAutoRefresh(bannerAdUnitID, false);
  Mediation().DestroyBanner(bannerAdUnitID);
}

int AdsManager::GetAdaptiveBannerHeight() {
  // The cast drops the fraction: a service height of 50 gives 112.5 and so 112.
  return static_cast<int>(Mediation().AdaptiveBannerHeight(Shared<engine::Screen>().Size().x) * kBannerHeightFactor);
}

bool AdsManager::AudioEnable() { return Mediation().IsMuted(); }

void AdsManager::SetAudioEnable(bool flag) { Mediation().SetMuted(flag); }

}  // namespace game
