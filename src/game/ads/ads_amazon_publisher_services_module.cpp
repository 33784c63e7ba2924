/*
 * Sends three bid requests and hands the answers to the mediation service as extra parameters of
 * the matching ad units. InitializeAsync starts the bidding service, fires the requests without
 * waiting in between, and then waits on three flags. Send gives both callbacks of a request the
 * same closing step, which attaches the answer and raises that request's flag.
 */
#include "game/ads/ads_amazon_publisher_services_module.h"

#include "game/ads/ads_amazon_publisher_services_settings_asset.h"
#include "game/ads/ads_manager.h"

namespace game {
namespace {

using services::AdFormat;
using services::BidRequest;

// The fixed part of a request; For adds the slot id, and Send fills in the callbacks later.
struct SlotShape {
  BidRequest For(const std::string& slotId) const { return {kind, width, height, slotId}; }

  BidRequest::Kind kind;
  int width;
  int height;
};

constexpr SlotShape kPhoneBanner{BidRequest::Kind::Banner, 320, 50};
constexpr SlotShape kTabletBanner{BidRequest::Kind::Banner, 728, 90};
constexpr SlotShape kVideo{BidRequest::Kind::Video, 320, 480};

}  // namespace

void AdsAmazonPublisherServicesModule::Describe(engine::Fields& fields) {
  fields.Required("settings", settings);
  fields.Required("adsManager", adsManager);
}

Task AdsAmazonPublisherServicesModule::InitializeAsync() {
  auto& bidding = Shared<services::Bidding>();
  bidding.Initialize(settings->AppId());
  bidding.SetMediation(Shared<services::Mediation>().Name());
  InitializeBannerAsync(settings->BannerSlotId(), adsManager->BannerAdUnitID());
  // Taking the first id relies on AdsManager refusing to load with an empty list.
  InitializeInterstitialAsync(settings->InterstitialSlotId(), adsManager->InterstitialAdUnitIDs().front());
  InitializeRewardedAsync(settings->RewardedSlotId(), adsManager->RewardedAdUnitIDs().front());
  // A failed bid raises its flag too, so it ends the wait like a good one, but a request that gets
  // no answer keeps this task waiting.
  co_await Until([this] { return IsAllInitCompleted(); });
}

void AdsAmazonPublisherServicesModule::InitializeBannerAsync(const std::string& slotId, const std::string& adUnitId) {
  const SlotShape& shape = Shared<services::Mediation>().IsTablet() ? kTabletBanner : kPhoneBanner;
  Send(shape.For(slotId), AdFormat::Banner, adUnitId, IsBannerInitialized);
}

void AdsAmazonPublisherServicesModule::InitializeInterstitialAsync(const std::string& slotId,
                                                                   const std::string& adUnitId) {
  Send(kVideo.For(slotId), AdFormat::Interstitial, adUnitId, IsInterstitialInitialized);
}

void AdsAmazonPublisherServicesModule::InitializeRewardedAsync(const std::string& slotId, const std::string& adUnitId) {
  Send(kVideo.For(slotId), AdFormat::Rewarded, adUnitId, IsRewardInitialized);
}

void AdsAmazonPublisherServicesModule::Send(BidRequest request, AdFormat format, const std::string& adUnitId,
                                            bool& isAnswered) {
  // The unit id is copied because the callbacks run after the caller's reference may have ended.
  // The flag is a reference into this component, so it may be written only while `self` is still
  // there.
  const auto attach = [format, adUnitId, &isAnswered, self = engine::Owner(this)](const char* key,
                                                                                  const std::string& answer) {
    // This needs nothing from the component, so a late answer still reaches its unit.
    Shared<services::Mediation>().SetLocalExtraParameter(format, adUnitId, key, answer);
    // The answer may come after this component's scene has gone.
    if (!self.IsGone()) isAnswered = true;
  };
  request.onSuccess = [format, attach](const std::string& response) {
    engine::LogInfo("[APS] {}: onSuccess", engine::EnumName(format));
    attach(AmazonAdResponseKey, response);
  };
  request.onFailure = [format, attach](const std::string& error) {
    engine::LogWarning("[APS] {}: onFailedWithError", engine::EnumName(format));
    attach(AmazonAdErrorKey, error);
  };
  // Goes last, since the request must carry both callbacks when it is handed over.
  Shared<services::Bidding>().Request(request);
}

}  // namespace game
