#include "game/enemies/insect_lane.h"

#include <algorithm>

#include "engine/core/roster.h"

namespace game {

void InsectLane::Describe(engine::Fields& fields) {
  fields.Required("lanes", lanes);
  if (lanes.empty()) fields.Fail("an insect needs at least one lane");
}

void InsectLane::SwitchedOn() {
  auto& roster = engine::Shared<engine::Roster<InsectLane>>();
  std::vector<int> users(lanes.size());
  for (const InsectLane* other : roster.Members()) ++users[other->lane % lanes.size()];
  lane = static_cast<std::size_t>(std::min_element(users.begin(), users.end()) - users.begin());
  roster.Join(this);
}

void InsectLane::SwitchedOff() { engine::Shared<engine::Roster<InsectLane>>().Leave(this); }

void InsectLane::LateUpdate() {
  const SceneObject* insect = Object().Parent();
  if (insect == nullptr) return;
  const Vec3 offset = lanes[lane];
  Object().SetPosition(insect->Position() + insect->Right() * offset.x + Vec3(0, offset.y, offset.z));
}

}  // namespace game
