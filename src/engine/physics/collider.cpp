#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/fields.h"
#include "engine/core/roster.h"
#include "engine/core/shared.h"
#include "engine/physics/layers.h"
#include "engine/physics/triggers.h"

namespace engine {

bool Footprint::TouchesCircle(Vec2 circleCenter, float circleRadius) const {
  const Vec2 local = AlongAxis(circleCenter - center, widthAxis);
  return glm::length(glm::max(glm::abs(local) - halfSize, 0.0F)) <= radius + circleRadius;
}

namespace {

/// How far `point` lies from the box of half size `half` about the origin.
float ToBox(Vec2 point, Vec2 half) { return glm::length(glm::max(glm::abs(point) - half, 0.0F)); }

/// How far `point` lies from the line from `from` to `to`.
float ToLine(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float share =
      glm::dot(along, along) > 0 ? glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0F, 1.0F) : 0;
  return glm::distance(point, from + share * along);
}

/// Whether the line from `from` to `to` passes through the box of half size `half` about the origin: the part of it
/// left once it is clipped to each slab of the box is not empty.
bool Crosses(Vec2 from, Vec2 to, Vec2 half) {
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    const float step = to[axis] - from[axis];
    if (step == 0) {
      if (std::abs(from[axis]) > half[axis]) return false;
      continue;
    }
    float near = (-half[axis] - from[axis]) / step;
    float far = (half[axis] - from[axis]) / step;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  return enter <= leave;
}

}  // namespace

bool Footprint::Touches(const Footprint& body) const {
  // In the box's own frame. Where a line and a box do not cross, they come closest at an end of the line or a corner.
  const Vec2 along = body.halfSize.x * body.widthAxis;
  const Vec2 from = AlongAxis(body.center - along - center, widthAxis);
  const Vec2 to = AlongAxis(body.center + along - center, widthAxis);
  if (Crosses(from, to, halfSize)) return true;
  float closest = std::min(ToBox(from, halfSize), ToBox(to, halfSize));
  for (const Vec2& corner : {halfSize, -halfSize, Vec2(halfSize.x, -halfSize.y), Vec2(-halfSize.x, halfSize.y)}) {
    closest = std::min(closest, ToLine(corner, from, to));
  }
  return closest <= radius + body.radius;
}

void Collider::Describe(Fields& fields) {
  fields.Optional("center", center);
  fields.Optional("isTrigger", isTrigger);
  const bool isBox = fields.Optional("size", size);
  if (fields.Optional("radius", radius) == isBox) fields.Fail("a collider has either a 'radius' or a 'size'");
  if (isBox && !isTrigger) fields.Fail("only a trigger can be a box");
  if (fields.Optional("length", length) && (isBox || isTrigger || length < 0)) {
    fields.Fail("only a body has a 'length', and it is not below 0");
  }
  fields.Optional("heading", heading);
  if ((isBox ? std::min(size.x, size.y) : radius) <= 0) fields.Fail("a collider needs an extent above 0");
}

void Collider::Check(Claims& /*claims*/) {
  if (!Layers::Instance().Has(Object().Layer())) Reject(fmt::format("there is no layer '{}'", Object().Layer()));
}

void Collider::SwitchedOn() {
  stint = Shared<Triggers>().NewStint();
  Roster<Collider>::Join(this);
}

void Collider::SwitchedOff() {
  stint = 0;
  isHeld = false;
  axisSetAt.reset();
  Roster<Collider>::Leave(this);
}

void Collider::Hold() { isHeld = true; }

Vec2 Collider::Axis(Vec2 place) const {
  if (isHeld && axisSetAt && glm::distance(*axisSetAt, place) < kLeastTravel) return axis;
  isHeld = false;
  // What is drawn may turn on its own, as an ant seen from the side on the surface does.
  const Vec3 forward = (heading ? *heading : Object()).Forward();
  if (const Vec2 along = Flat(Direction({forward.x, 0, forward.z})); along != Vec2()) axis = along;
  axisSetAt = place;
  return axis;
}

Footprint Collider::Outline() const {
  const SceneObject& owner = Object();
  const Vec2 scale = glm::abs(Flat(owner.Scale()));
  Footprint outline{Flat(center == Vec3() ? owner.Position() : owner.ToWorld(center))};
  if (radius > 0) {
    outline.radius = radius * std::max(scale.x, scale.y);
    if (length > 0) {
      outline.widthAxis = Axis(outline.center);
      outline.halfSize = {length / 2 * std::max(scale.x, scale.y), 0};
    }
    return outline;
  }
  outline.halfSize = size * scale / 2.0F;
  const Vec3 right = owner.Right();
  if (const Vec2 axis = Flat(Direction({right.x, 0, right.z})); axis != Vec2()) outline.widthAxis = axis;
  return outline;
}

}  // namespace engine
