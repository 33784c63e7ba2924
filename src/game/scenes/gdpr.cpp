/*
 * Starts the adverts without awaiting them, then waits until both the advert manager and the
 * mediation service report ready, and only then loads the next scene.
 */
#include "game/scenes/gdpr.h"

#include "game/ads/ads_manager.h"
#include "game/telemetry/consent_region.h"

namespace game {

bool GDPR::IsGDPRTarget() { return IsInConsentRegion(); }

void GDPR::ShowDynamic() { Shared<services::Mediation>().ShowConsentScreen(); }

Task GDPR::BootAsync() {
  AdsManager& ads = AdsManager::Instance();
  StartTask(this, ads.InitAdsAsync());
  co_await Until([&ads] { return ads.IsInitialize() && Shared<services::Mediation>().IsInitialized(); });
  isComplete = true;
  Scenes().Load("Init");
}

}  // namespace game
