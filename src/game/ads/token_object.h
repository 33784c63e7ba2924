#pragma once

#include <optional>

#include "game/foundation/prelude.h"

namespace game {

/// Holds the cancellation source of a reward button's current request. Switching its object off cancels the request.
class TokenObject final : public engine::Component {
 public:
  void SwitchedOff() override { Cancel(); }

  /// Replaces the source with a new one.
  void ResetToken() { _cancellation.emplace(); }
  /// Before the first `ResetToken`, a token that is cancelled already.
  engine::CancelToken CancelToken() const { return _cancellation ? _cancellation->Token() : nullptr; }

  void Cancel() {
    if (_cancellation) _cancellation->Cancel();
  }

 private:
  std::optional<engine::CancelSource> _cancellation;
};

}  // namespace game
