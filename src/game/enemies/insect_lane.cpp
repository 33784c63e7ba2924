/*
 * Draws each insect's body beside its parent object, so that a crowd spreads out while the parents
 * stay where they are. Switching on picks a lane and joins a roster that the bodies share. Each
 * late update then sums the pushes of near neighbours in that roster and eases the body towards
 * the result.
 */
#include "game/enemies/insect_lane.h"

#include <algorithm>

#include "engine/core/roster.h"

namespace game {
namespace {

/// The share of the way to its place that a body covers in a second.
constexpr float kEasingRate = 6;

engine::Roster<InsectLane>& Lanes() { return engine::Shared<engine::Roster<InsectLane>>(); }

// Measured at the parent, not at the shifted body, so that one frame's push does not feed into the
// next.
float GroundX(const InsectLane& lane) {
  const SceneObject* insect = lane.Object().Parent();
  return insect != nullptr ? insect->Position().x : lane.Object().Position().x;
}

}  // namespace

void InsectLane::Describe(engine::Fields& fields) {
  fields.Required("lanes", lanes);
  fields.Optional("room", room);
  if (lanes.empty()) fields.Fail("an insect needs at least one lane");
  if (room < 0) fields.Fail("'room' cannot be negative");
}

void InsectLane::SwitchedOn() {
  std::vector<int> users(lanes.size());
  // Counted before joining, so this body is not among the users. The first of equal lanes wins:
  // users of 1, 0, 0 give lane 1.
  for (const InsectLane* other : Lanes().Members()) ++users[other->lane % lanes.size()];
  lane = static_cast<std::size_t>(std::min_element(users.begin(), users.end()) - users.begin());
  Lanes().Join(this);
}

void InsectLane::SwitchedOff() {
  Lanes().Leave(this);
  spread.reset();
}

float InsectLane::Push() const {
  const auto& members = Lanes().Members();
  const auto self = std::find(members.begin(), members.end(), this);
  const float x = GroundX(*this);
  float push = 0;
  for (auto other = members.begin(); other != members.end(); ++other) {
    const float apart = x - GroundX(**other);
    if (other == self || std::abs(apart) >= room) continue;
    // Each of a pair moves half the way; of two in one spot, the later goes to +x.
    const float side = apart != 0 ? std::copysign(1.0F, apart) : (other < self ? 1.0F : -1.0F);
    // With a room of 1 and insects at 0 and 0.4, the shares are -0.3 and +0.3, which leaves the
    // bodies 1 apart.
    push += side * (room - std::abs(apart)) / 2;
  }
  return push;
}

void InsectLane::LateUpdate() {
  const SceneObject* insect = Object().Parent();
  if (insect == nullptr) return;
  const float wanted = Push();
  // The cap at 1 keeps a long frame from carrying the body past its place.
  spread = glm::mix(spread.value_or(wanted), wanted, std::min(kEasingRate * Time().Step(), 1.0F));
  const Vec3 offset = lanes[lane];
  Object().SetPosition(insect->Position() + insect->Right() * offset.x + Vec3(*spread, offset.y, offset.z));
}

}  // namespace game
