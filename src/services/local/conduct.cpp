/*
 * Picks one of two callbacks by the outcome and posts it to the shared mailbox, at once or after
 * the delay.
 */
#include "services/local/conduct.h"

#include "engine/async/mailbox.h"
#include "engine/async/tween.h"

namespace services {

void Conduct::Answer(engine::Action onSuccess, engine::Action onFailure) const {
  // Both callbacks are dropped here, so the caller hears nothing.
  if (outcome == Outcome::StaySilent) return;
  const auto post = [answer = std::move(outcome == Outcome::Succeed ? onSuccess : onFailure)] {
    engine::Shared<engine::Mailbox>().Post(answer);
  };
  if (delay > 0) {
    engine::After(engine::Owner::Nobody(), delay, engine::Clock::Real, post);
  } else {
    post();
  }
}

}  // namespace services
