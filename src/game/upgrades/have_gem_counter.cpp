/*
 * Shows the saved gem count in a label: Wake subscribes to the count, and each change schedules a
 * delayed text refresh.
 */
#include "game/upgrades/have_gem_counter.h"

#include "engine/ui/label.h"
#include "game/foundation/level_value.h"

namespace game {

std::string HaveGemCounter::ValueToText(int value) {
  constexpr int kThousand = 1000;
  if (value < kThousand) return std::to_string(value);
  // One decimal, rounded: 1260 gives "1.3K".
  return fmt::format("{:.1f}K", static_cast<float>(value) / kThousand);
}

void HaveGemCounter::Describe(engine::Fields& fields) {
  fields.Required("gemCount", gemCount);
  fields.Required("tmpCount", tmpCount);
}

void HaveGemCounter::Wake() {
  gemCount->Subscribe([this](int value) { ShowLater(value); }, this);
}

int HaveGemCounter::GemCountValue() const { return gemCount->Value(); }

void HaveGemCounter::Subtract(int value) { gemCount->SetValue(engine::SaturatingSubtract(GemCountValue(), value)); }

void HaveGemCounter::ShowLater(int value) {
  // Completes the older refresh before its handle is replaced, so it cannot later overwrite newer
  // text.
  FastUpdate();
  DoDelay = After(this, AnimationDelay, Clock::Real, [this, value] { tmpCount->SetText(ValueToText(value)); });
}

}  // namespace game
