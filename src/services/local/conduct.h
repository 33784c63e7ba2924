#pragma once

#include "engine/core/event.h"

namespace services {

/// How a local service answers one kind of request. The game leaves it at its defaults; tests change it.
struct Conduct {
  enum class Outcome { Succeed, Fail, StaySilent };

  /// Has one of the two run, or neither, when service answers are delivered and never inside this call.
  void Answer(engine::Action onSuccess, engine::Action onFailure) const;

  Outcome outcome = Outcome::Succeed;
  /// Seconds of real time.
  float delay = 0;
};

}  // namespace services
