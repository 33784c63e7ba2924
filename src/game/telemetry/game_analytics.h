#pragma once

#include <string>

#include "game/telemetry/game_event.h"

namespace game::Pombrel::Analytics {

/// Starts the analytics service, and sends the wrapper's level events to it. Those raised before the start wait for
/// it; an event of any other name is dropped.
class GameAnalytics {
 public:
  /// Returns at once. On iOS the start itself waits for the answer about tracking.
  static void Initialize();
  static bool Initialized();

  static void LogEvent(const std::string& eventName, const EventParams& eventParams);
  static void LogEventWithScore(const std::string& eventName, const EventParams& eventParams, int score);
};

}  // namespace game::Pombrel::Analytics
