#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/async/task.h"

namespace engine {
class Component;
}

namespace services {
struct AdInfo;
}

namespace game {

/// Starts the attribution service and tells it of advert milestones, which are counted over the installation's life.
class AdjustSDKProvider {
 public:
  static const std::string& AppToken();
  static engine::Handle<engine::Component> AdjustObject();
  static bool IsInitialized();

  /// Ends when attribution has started. It reads the consent region, so the mediation service must be up.
  static engine::Task Init();

  static void InterstitialEvent(const services::AdInfo& info);
  static void RewardEvent(const services::AdInfo& info);
  /// Counts one more under `key`, and sends the next of `tokens` at every tenth.
  static void TryPushCampaignEvent(std::string_view key, std::span<const std::string_view> tokens);

  /// An event from before the start is not sent.
  static void MiscEvent(std::string_view token);
  static void LogEvent(std::string_view token) { MiscEvent(token); }
  static void TrackAdRevenue(const services::AdInfo& /*info*/) {}
};

}  // namespace game
