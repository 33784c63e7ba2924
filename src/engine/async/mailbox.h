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

  /// An answer posted meanwhile waits for the next delivery.
  void Deliver() {
    for (const Action& answer : std::exchange(answers, {})) Guarded(answer);
  }

 private:
  std::vector<Action> answers;
};

}  // namespace engine
