#pragma once

#include <functional>
#include <queue>
#include <utility>

#include "game/telemetry/game_event.h"

namespace game::Pombrel::Analytics {

/// Events that wait for the analytics service to start.
class EventQueue {
 public:
  void Enqueue(GameEvent event) { _queue.push(std::move(event)); }

  /// Hands every event to `action`, oldest first, and forgets it.
  void ProcessEventQueue(const std::function<void(const GameEvent&)>& action) {
    while (!_queue.empty()) {
      const GameEvent event = std::move(_queue.front());
      _queue.pop();
      action(event);
    }
  }

 private:
  std::queue<GameEvent> _queue;
};

}  // namespace game::Pombrel::Analytics
