#pragma once

#include <string>
#include <string_view>

#include "game/telemetry/game_event.h"

namespace services {
struct AdInfo;
}

namespace game::Pombrel::Analytics {

/// The front of the publisher's analytics wrapper.
class Analytics {
 public:
  /// The names of events and of their parameters.
  struct Key {
    static constexpr std::string_view kLevelStarted = "level_started";
    static constexpr std::string_view kLevelComplete = "level_complete";
    static constexpr std::string_view kLevelFailed = "level_failed";

    struct Param {
      static constexpr std::string_view kLevel = "level";

      struct PostFix {
        static constexpr std::string_view kCount = "_count";
      };
    };
  };

  /// Advert events go straight to the service, started or not.
  static void AdInterDisplay(const services::AdInfo& info);
  static void AdRewardDisplay(const services::AdInfo& info);

  static void LogEvent(const std::string& eventName, const EventParams& eventParams);
  /// A skipped level scores 0, any other 1.
  static void LogEventWithSkipFlag(const std::string& eventName, const EventParams& eventParams, bool isSkipped);

 private:
  static inline const EventParams _customEventPayload;
};

}  // namespace game::Pombrel::Analytics
