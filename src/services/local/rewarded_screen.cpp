/*
 * Runs the countdown of a rewarded advert: an animation updates the bar and the seconds, then Pay
 * raises OnWatched and schedules the closing. Real time is used for both waits.
 */
#include "services/local/rewarded_screen.h"

#include <cmath>

#include "engine/async/tween.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace services {

using engine::Clock;

void RewardedScreen::Describe(engine::Fields& fields) {
  LocalScreen::Describe(fields);
  fields.Optional("watchSeconds", watchSeconds);
  fields.Optional("thanksSeconds", thanksSeconds);
  fields.Required("secondsLeft", secondsLeft);
  fields.Required("progress", progress);
  fields.Required("whileWatching", whileWatching);
  fields.Required("whenWatched", whenWatched);
}

void RewardedScreen::FirstFrame() {
  engine::Animate(
      this, {.seconds = watchSeconds, .ease = engine::Ease::Linear, .clock = Clock::Real},
      [this](float share) { ShowProgress(share); }, [this] { Pay(); });
}

void RewardedScreen::ShowProgress(float share) {
  progress->SetFill(share);
  // Rounded up, so 0 appears only at the very end: with 5 seconds and a share of 0.3, 3.5 are left
  // and 4 is shown.
  secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(watchSeconds * (1 - share)))));
}

void RewardedScreen::Pay() {
  // It may have been closed earlier in this very frame.
  if (!IsSwitchedOn()) return;
  // Set before OnWatched, so its listeners no longer see a pending reward.
  isWatched = true;
  whileWatching->SetActive(false);
  whenWatched->SetActive(true);
  OnWatched();
  engine::After(this, thanksSeconds, Clock::Real, [this] { Close(); });
}

}  // namespace services
