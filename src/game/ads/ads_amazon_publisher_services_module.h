#pragma once

#include <string>

#include "engine/content/asset.h"
#include "game/foundation/prelude.h"
#include "services/bidding.h"
#include "services/mediation.h"

namespace game {

class AdsAmazonPublisherServicesSettingsAsset;
class AdsManager;

/// One pass of header bidding: a bid each for the banner, the first interstitial and the first rewarded unit. Each
/// answer, good or bad, is attached to its unit, so the pass must end before the units are loaded.
class AdsAmazonPublisherServicesModule final : public engine::Component {
 public:
  static constexpr const char* AmazonAdResponseKey = "amazon_ad_response";
  static constexpr const char* AmazonAdErrorKey = "amazon_ad_error";

  void Describe(engine::Fields& fields) override;

  /// Ends when all three answers are in, however long that takes.
  Task InitializeAsync();
  bool IsAllInitCompleted() const { return IsBannerInitialized && IsInterstitialInitialized && IsRewardInitialized; }

  // Each sends its request and returns at once.
  void InitializeBannerAsync(const std::string& slotId, const std::string& adUnitId);
  void InitializeInterstitialAsync(const std::string& slotId, const std::string& adUnitId);
  void InitializeRewardedAsync(const std::string& slotId, const std::string& adUnitId);

 private:
  void Send(services::BidRequest request, services::AdFormat format, const std::string& adUnitId, bool& isAnswered);

  engine::Asset<AdsAmazonPublisherServicesSettingsAsset> settings;
  engine::Asset<AdsManager> adsManager;

  bool IsBannerInitialized = false;
  bool IsInterstitialInitialized = false;
  bool IsRewardInitialized = false;
};

}  // namespace game
