/*
 * Builds the service's events from the names of enum values, so renaming a value changes what is
 * sent.
 */
#include "game/telemetry/analytics_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/shared.h"

namespace game {

using engine::Shared;

void AnalyticsManager::ProgressionEvent(ProgressionStatus status, SendType type, int value) {
  // UnlockStep with value 5 goes out as "UnlockStep", "5" and an empty third part, without a
  // score.
  Shared<services::Analytics>().ProgressionEvent(
      status, {std::string(engine::EnumName(type)), std::to_string(value), ""}, std::nullopt);
}

void AnalyticsManager::RewardEvent(RewardType type, int level) {
  Shared<services::Analytics>().DesignEvent(std::string("RewardEvent:").append(engine::EnumName(type)),
                                            static_cast<float>(level));
}

void AnalyticsManager::DesignEvent(const std::string& name) {
  Shared<services::Analytics>().DesignEvent(name, std::nullopt);
}

}  // namespace game
