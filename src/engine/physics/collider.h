#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {

/// A collider's outline in the world's x-z plane: all that lies within `radius` of a box. A circle's box has no size;
/// a long body's is a line along `widthAxis`.
struct Footprint {
  Vec2 center;
  float radius = 0;
  Vec2 halfSize;
  Vec2 widthAxis{1, 0};

  bool TouchesCircle(Vec2 circleCenter, float circleRadius) const;
  /// Whether `body`, a circle or a line with a radius, overlaps this outline.
  bool Touches(const Footprint& body) const;
  /// How far the outline reaches from its center at most.
  float Reach() const { return radius + glm::length(halfSize); }
};

/// A trigger, or a body that triggers notice. Height plays no part, and nothing is ever pushed. A trigger reports to
/// the components of its own object; Triggers says when. The layer is that of the object.
///
///     Collider: {radius: 0.15}                                       a body, a circle
///     Collider: {radius: 0.2, length: 0.4, heading: Avatar}          a body drawn long: all within `radius` of a line
///                                                                     of that length along the forward of `heading`,
///                                                                     which is the object itself unless given
///     Collider: {size: [2, 1], center: [0, 0, 0.5], isTrigger: true} a box, in the object's space; or a `radius`
///
/// A long body that is held keeps its line until it travels: turning on the spot, as an ant does to face its work,
/// leaves it where it came to rest, so a job never turns the body out of the zone that gave it, nor out of the next
/// job there.
class Collider final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Claims& claims) override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  bool IsTrigger() const { return isTrigger; }
  Footprint Outline() const;
  /// A long body keeps the line it lies along now until it travels.
  void Hold();

  /// Names the time since it was last switched on; 0 while it is off. No two stints of a run share a number.
  std::uint64_t Stint() const { return stint; }

 private:
  /// How far a long body travels before its line turns with what is drawn.
  static constexpr float kLeastTravel = 0.01F;

  Vec2 Axis(Vec2 place) const;

  Vec3 center;
  Vec2 size;
  float radius = 0;
  float length = 0;
  Handle<SceneObject> heading;
  bool isTrigger = false;
  std::uint64_t stint = 0;
  // Where a long body's line last turned, and which way it lies. The outline is read as the world is, so these are
  // kept by the reading.
  mutable bool isHeld = false;
  mutable std::optional<Vec2> axisSetAt;
  mutable Vec2 axis{1, 0};
};

}  // namespace engine
