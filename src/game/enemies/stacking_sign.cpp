#include "game/enemies/stacking_sign.h"

#include <algorithm>

#include "engine/core/roster.h"

namespace game {
namespace {

/// The share of the way to its place that a sign covers in a second.
constexpr float kEasingRate = 10;
/// Signs that overlap by less than this only touch.
constexpr float kTouching = 0.001F;

engine::Roster<StackingSign>& Signs() { return engine::Shared<engine::Roster<StackingSign>>(); }

}  // namespace

void StackingSign::Describe(engine::Fields& fields) { fields.Required("size", size); }

void StackingSign::SwitchedOn() { Signs().Join(this); }

void StackingSign::SwitchedOff() {
  Signs().Leave(this);
  lift.reset();
}

void StackingSign::LateUpdate() {
  Object().SetLocalPosition(home);
  const Vec3 rest = Position();
  place = FindRoom(engine::Flat(rest));
  const float wanted = place.y - rest.z;
  lift = glm::mix(lift.value_or(wanted), wanted, std::min(kEasingRate * Time().Step(), 1.0F));
  Object().SetPosition(rest + engine::kForward * *lift);
}

Vec2 StackingSign::FindRoom(Vec2 from) const {
  const auto& signs = Signs().Members();
  const auto self = std::find(signs.begin(), signs.end(), this);
  const auto isInTheWay = [&](const StackingSign* other) {
    const Vec2 overlap = (size + other->size) / 2.0F - glm::abs(from - other->place);
    return other->lift && std::min(overlap.x, overlap.y) > kTouching;
  };
  // Each rise clears one sign for good.
  for (auto rises = self - signs.begin(); rises > 0; --rises) {
    const auto other = std::find_if(signs.begin(), self, isInTheWay);
    if (other == self) break;
    from.y = (*other)->place.y + ((*other)->size.y + size.y) / 2;
  }
  return from;
}

}  // namespace game
