/*
 * Registers the ad components under the names that content uses for them.
 */
#include "game/ads/components.h"

#include "engine/content/registry.h"
#include "game/ads/ads_amazon_publisher_services_module.h"
#include "game/ads/ads_manager.h"
#include "game/ads/interstitial_timer.h"
#include "game/ads/offline_pause.h"
#include "game/telemetry/adjust_params.h"

namespace game {

void RegisterAds(engine::Registry& registry) {
  registry.Add<AdsAmazonPublisherServicesModule>("AdsAmazonPublisherServicesModule");
  registry.Add<Ads::InterstitialTimer>("InterstitialTimer");
  registry.Add<OfflinePause>("OfflinePause");
  // Passed as callbacks, so it is the registry that decides when to call Instance().
  registry.AddNamedContent([] { AdsManager::Instance(); });
  registry.AddNamedContent([] { AdjustParams::Instance(); });
}

}  // namespace game
