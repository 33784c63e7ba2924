#pragma once

#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"

namespace engine {

/// Answers of outside services, which reach the game at one fixed point of a later frame: `Shared<Mailbox>()`.
class Mailbox {
 public:
  void Post(Action answer) { answers.push_back(std::move(answer)); }

  /// At the start of a frame: what has been posted so far is due, and what is posted from now on waits for the next.
  void Collect() { due = std::exchange(answers, {}); }

  void Deliver() {
    for (const Action& answer : std::exchange(due, {})) Guarded(answer);
  }

 private:
  std::vector<Action> answers;
  std::vector<Action> due;
};

}  // namespace engine
