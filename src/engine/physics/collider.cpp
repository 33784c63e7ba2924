#include "engine/physics/collider.h"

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

void Collider::Describe(Fields& fields) {
  fields.Optional("center", center);
  fields.Optional("isTrigger", isTrigger);
  const bool isBox = fields.Optional("size", size);
  if (fields.Optional("radius", radius) == isBox) fields.Fail("a collider has either a 'radius' or a 'size'");
  if (isBox && !isTrigger) fields.Fail("only a trigger can be a box");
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
  Roster<Collider>::Leave(this);
}

Footprint Collider::Outline() const {
  const SceneObject& owner = Object();
  const Vec2 scale = glm::abs(Flat(owner.Scale()));
  Footprint outline{Flat(center == Vec3() ? owner.Position() : owner.ToWorld(center))};
  if (radius > 0) {
    outline.radius = radius * std::max(scale.x, scale.y);
    return outline;
  }
  outline.halfSize = size * scale / 2.0F;
  const Vec3 right = owner.Right();
  if (const Vec2 axis = Flat(Direction({right.x, 0, right.z})); axis != Vec2()) outline.widthAxis = axis;
  return outline;
}

}  // namespace engine
