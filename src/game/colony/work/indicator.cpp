/*
 * Drives a gauge and the timer that hides it. Waking makes the timer and hides the object; after
 * that, each fill above zero shows the object and starts the timer afresh.
 */
#include "game/colony/work/indicator.h"

#include "engine/ui/image.h"
#include "game/foundation/prelude.h"

namespace game {

void Indicator::Describe(engine::Fields& fields) {
  fields.Required("gauge", gauge);
  fields.Optional("displayDuration", displayDuration);
  fields.Optional("minValue", minValue);
  fields.Optional("maxValue", maxValue);
}

void Indicator::Wake() {
  _doHide = engine::Timer(this, displayDuration, Clock::Real, [this] { Object().SetActive(false); });
  Object().SetActive(false);
}

float Indicator::GetNormalizeValue() const { return gauge->Fill(); }

void Indicator::SetNormalizeValue(float value) {
  // Waking hides the gauge, so it must be over before the gauge is shown.
  if (!IsAwake()) Object().SetActive(true);
  gauge->SetFill(value);
  const bool isShown = gauge->Fill() > 0;
  Object().SetActive(isShown);
  if (isShown) _doHide.Restart();
}

float Indicator::GetValue() const { return glm::mix(minValue, maxValue, GetNormalizeValue()); }

// In a range of 20 to 60, a value of 30 becomes a fill of 0.25.
void Indicator::SetValue(float value) { SetNormalizeValue(engine::InverseLerp(minValue, maxValue, value)); }

// The fill stays as it is, so `GetValue` changes with the range: a fill of 0.5 reads 5 in 0 to 10,
// but 10 in 0 to 20.
void Indicator::UpdateMinMax(float min, float max) {
  minValue = min;
  maxValue = max;
}

}  // namespace game
