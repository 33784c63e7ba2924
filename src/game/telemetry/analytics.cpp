/*
 * Sends the wrapper's calls along two routes. Advert displays go directly to the analytics service
 * as Show events, while level events pass through GameAnalytics, which holds them until the
 * service has started.
 */
#include "game/telemetry/analytics.h"

#include "engine/core/shared.h"
#include "game/telemetry/game_analytics.h"
#include "services/analytics.h"
#include "services/mediation.h"

namespace game::Pombrel::Analytics {
namespace {

using Service = services::Analytics;

// An advert event thus carries some text for both its network and its placement, even when the
// mediation data leaves them empty.
std::string OrUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }

void SendDisplay(Service::AdType type, const services::AdInfo& info) {
  engine::Shared<Service>().AdEvent(Service::AdAction::Show, type, OrUnknown(info.networkName),
                                    OrUnknown(info.placement));
}

}  // namespace

void Analytics::AdInterDisplay(const services::AdInfo& info) { SendDisplay(Service::AdType::Interstitial, info); }

void Analytics::AdRewardDisplay(const services::AdInfo& info) { SendDisplay(Service::AdType::RewardedVideo, info); }

void Analytics::LogEvent(const std::string& eventName, const EventParams& eventParams) {
  GameAnalytics::LogEvent(eventName, eventParams);
}

void Analytics::LogEventWithSkipFlag(const std::string& eventName, const EventParams& eventParams, bool isSkipped) {
  GameAnalytics::LogEventWithScore(eventName, eventParams, isSkipped ? 0 : 1);
}

}  // namespace game::Pombrel::Analytics
