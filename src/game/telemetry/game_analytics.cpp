/*
 * Holds level events until the analytics service runs and then sends them as progression events.
 * Both log calls end in Send, which queues the event or looks up its name and passes it on.
 * Initialize creates the host object and runs Start, directly or, on iOS, through the tracking
 * listener. Start raises the flag that Send reads and then empties the queue.
 */
#include "game/telemetry/game_analytics.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "game/telemetry/analytics.h"
#include "game/telemetry/event_queue.h"
#include "game/telemetry/game_analytics_att_listener.h"

namespace game::Pombrel::Analytics {
namespace {

using engine::Shared;
using services::ProgressionStatus;

struct WrapperState {
  GameAnalyticsATTListener _attListener;
  EventQueue _eventQueue;
  const std::map<std::string_view, ProgressionStatus> _progressEventConvertMap{
      {Analytics::Key::kLevelStarted, ProgressionStatus::Start},
      {Analytics::Key::kLevelComplete, ProgressionStatus::Complete},
      {Analytics::Key::kLevelFailed, ProgressionStatus::Fail}};
  bool isInitialized = false;
};

struct AsText {
  std::string operator()(std::monostate /*nothing*/) const { return {}; }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

// A missing level and one that holds nothing both give empty text; an int 7 gives "7".
std::string LevelOf(const GameEvent& event) {
  const auto level = event.eventParams.find(Analytics::Key::Param::kLevel);
  return level != event.eventParams.end() ? std::visit(AsText(), level->second) : "";
}

void Send(const GameEvent& event) {
  auto& state = Shared<WrapperState>();
  // The name is not checked before queuing, so an event with an unknown name waits too and is
  // dropped when the queue is emptied.
  if (!state.isInitialized) return state._eventQueue.Enqueue(event);
  const auto status = state._progressEventConvertMap.find(event.eventName);
  if (status == state._progressEventConvertMap.end()) return;
  Shared<services::Analytics>().ProgressionEvent(status->second, {LevelOf(event)}, event.score);
}

void Start() {
  auto& state = Shared<WrapperState>();
  Shared<services::Analytics>().Start();
  // The flag must be up before the queue is worked through. Otherwise Send would put each event
  // back, and the loop, which runs until the queue is empty, would not end.
  state.isInitialized = true;
  state._eventQueue.ProcessEventQueue(Send);
}

}  // namespace

void GameAnalytics::Initialize() {
  if (Initialized()) return;
  auto& service = Shared<services::Analytics>();
  service.AddComponentsTo(engine::Scenes().Create("GameAnalyticsObj"));
  if (Shared<engine::Device>().platform != engine::Device::Platform::IOS) return Start();

  GameAnalyticsATTListener& listener = Shared<WrapperState>()._attListener;
  // The action is set before the request, because an answer runs whatever action the listener
  // holds at that moment.
  listener.WhenInitialized(Start);
  service.RequestTrackingAuthorization(listener);
}

bool GameAnalytics::Initialized() { return Shared<WrapperState>().isInitialized; }

void GameAnalytics::LogEvent(const std::string& eventName, const EventParams& eventParams) {
  Send({eventName, eventParams});
}

void GameAnalytics::LogEventWithScore(const std::string& eventName, const EventParams& eventParams, int score) {
  Send({eventName, eventParams, score});
}

}  // namespace game::Pombrel::Analytics
