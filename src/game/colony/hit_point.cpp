/*
 * Keeps hit points in a saved value and reacts to that value alone. Setters only write it; the
 * subscription made in `FirstFrame` brings each change to `UpdateHP`, which raises `OnDie` at 0 or
 * below and then runs the bar.
 */
#include "game/colony/hit_point.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/foundation/level_value.h"

namespace game {
namespace {

constexpr engine::TweenTiming kBarTiming{.seconds = 1, .ease = Ease::OutExpo};

}  // namespace

void HitPoint::Describe(engine::Fields& fields) {
  fields.Required("hpBarObject", hpBarObject);
  fields.Required("hpBarGauge", hpBarGauge);
  fields.Sibling("hp", hp);
}

void HitPoint::FirstFrame() {
  hp->Subscribe([this](int hitPoint) { UpdateHP(hitPoint); }, this);
  // Subscribing can replay the saved value and so show the bar, which is why the hiding comes
  // second.
  hpBarObject->SetActive(false);
}

int HitPoint::HPValue() const { return hp->Value(); }

void HitPoint::SetHPValue(int value) { hp->SetValue(value); }

float HitPoint::DefaultValue() const { return static_cast<float>(hp->DefaultValue()); }

int HitPoint::FullValue() const { return engine::SaturatingAdd(hp->DefaultValue(), hpBuff); }

void HitPoint::TakeDamage(int damage) {
  // Damage is cut to what is left: 50 against 30 takes 30 and ends at 0.
  SetHPValue(engine::SaturatingSubtract(HPValue(), std::min(damage, HPValue())));
}

void HitPoint::ResetValue() { SetHPValue(FullValue()); }

void HitPoint::ClearSaveData() { hp->ClearSaveData(); }

void HitPoint::AutoInitPath() { hp->SetConstIDFromPath(); }

void HitPoint::UpdateHP(int hitPoint) {
  if (hitPoint <= 0) OnDie();

  // A listener may have changed the value again.
  const float target = engine::InverseLerp(0, static_cast<float>(FullValue()), static_cast<float>(HPValue()));
  hpBarObject->SetActive(true);
  // The earlier run must not go on writing the fill, or hide the bar when it ends.
  _doDamage.Kill();
  _doDamage = Animate(
      this, kBarTiming,
      [this, start = hpBarGauge->Fill(), target](float t) { hpBarGauge->SetFill(glm::mix(start, target, t)); },
      [this] { hpBarObject->SetActive(false); });
}

}  // namespace game
