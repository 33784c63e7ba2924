#pragma once

#include <utility>

#include "engine/core/event.h"
#include "services/analytics.h"

namespace game::Pombrel::Analytics {

/// Lets analytics start once the user has been asked about tracking, whatever they answered.
class GameAnalyticsATTListener final : public services::TrackingListener {
 public:
  void WhenInitialized(engine::Action action) { _onInitialized = std::move(action); }

  void OnNotDetermined() override { engine::RunIfSet(_onInitialized); }
  void OnRestricted() override { engine::RunIfSet(_onInitialized); }
  void OnDenied() override { engine::RunIfSet(_onInitialized); }
  void OnAuthorized() override { engine::RunIfSet(_onInitialized); }

 private:
  engine::Action _onInitialized;
};

}  // namespace game::Pombrel::Analytics
