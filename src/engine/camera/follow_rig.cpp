/*
 * Eases a remembered centre toward the point that frames the target, then places the object there.
 * Switching on forgets the centre, so the next move starts at the goal.
 */
#include "engine/camera/follow_rig.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/clocks.h"
#include "engine/core/device.h"
#include "engine/core/roster.h"

namespace engine {

void FollowRig::Describe(Fields& fields) {
  fields.Optional("target", target);
  fields.Optional("offset", offset);
  fields.Optional("screenPosition", screenPosition);
  fields.Optional("deadZone", deadZone);
  fields.Optional("lag", lag);
}

void FollowRig::SwitchedOn() {
  Roster<FollowRig>::Join(this);
  center.reset();
}

void FollowRig::SwitchedOff() { Roster<FollowRig>::Leave(this); }

void FollowRig::Follow() {
  if (!target) return;
  const Vec3 aim = target->Position() + offset;
  const Vec2 view = Viewpoint{aim, Shared<Screen>().Size()}.ViewSize(offset.y);
  // A screen position of 0.75 puts the centre a quarter of the view before the aim, so the target
  // shows past the middle.
  const Vec2 goal = Flat(aim) - (screenPosition - 0.5F) * view;

  // What is left shrinks exponentially with time, so frame length hardly matters. No lag leaves
  // nothing.
  const Vec2 behind = (center.value_or(goal) - goal) * (lag > 0 ? std::exp(-Time().Step() / lag) : 0);
  const Vec2 limit = glm::max(deadZone, Vec2(0)) * view / 2.0F;
  center = goal + glm::clamp(behind, -limit, limit);
  Object().SetPosition({center->x, aim.y, center->y});
}

}  // namespace engine
