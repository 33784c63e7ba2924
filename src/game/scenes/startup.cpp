/*
 * Brings the services up one after another and puts a step's name on the label before that step
 * begins. Attribution and header bidding are awaited in turn, while analytics and the loading of
 * adverts are called without awaiting them.
 */
#include "game/scenes/startup.h"

#include "engine/prefs/prefs.h"
#include "engine/ui/label.h"
#include "game/ads/ads_amazon_publisher_services_module.h"
#include "game/ads/ads_manager.h"
#include "game/telemetry/adjust_sdk_provider.h"
#include "game/telemetry/game_analytics.h"

namespace game {
namespace {

constexpr std::string_view kFirstRunKey = "FirstFlag";
constexpr double kLeastSeconds = 1;

}  // namespace

void Startup::Describe(engine::Fields& fields) {
  fields.Required("initMessage", initMessage);
  fields.Required("apsModule", apsModule);
}

Task Startup::LoadAsync() {
  if (!engine::Prefs().HasKey(kFirstRunKey)) {
    engine::Prefs().SetInt(kFirstRunKey, 1);
    engine::Prefs().Flush();
  }
  const double startTime = Time().Now();

  initMessage->SetText("Adjust");
  co_await AdjustSDKProvider::Init();
  Pombrel::Analytics::GameAnalytics::Initialize();

  initMessage->SetText("APS");
  co_await apsModule->InitializeAsync();

  initMessage->SetText("Loading");
  AdsManager::Instance().LoadAds();

  initMessage->SetText("Scene");
  // The time runs from before the first service, so slow services use up the second: after 0.4
  // seconds of starting, about 0.6 remain, and after 3 none.
  co_await Until([startTime] { return Time().Now() - startTime > kLeastSeconds; });
  Scenes().Load("Game");
}

}  // namespace game
