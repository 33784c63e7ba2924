#pragma once

#include <string>
#include <string_view>

#include "game/telemetry/reward_type.h"
#include "services/analytics.h"

namespace game {

/// Tells the analytics service how the colony gets on. Nothing comes back.
class AnalyticsManager {
 public:
  using ProgressionStatus = services::ProgressionStatus;

  /// What a progression event counts. The name is what is sent.
  enum class SendType { BattleAntCount, WorkAntCount, FeederAntCount, UnlockStep, QueenLevel, WaveLevel, AllAntCount };
  friend constexpr std::string_view NamesOf(SendType) {
    return "BattleAntCount WorkAntCount FeederAntCount UnlockStep QueenLevel WaveLevel AllAntCount";
  }

  enum class ProgressType { UnlockStep, Skip, Reward };

  static void ProgressionEvent(ProgressionStatus status, SendType type, int value);
  static void RewardEvent(RewardType type, int level);
  static void DesignEvent(const std::string& name);
};

}  // namespace game
