/*
 * Paints a particle as one oval or ring, or as four lines for a star. Its position goes through
 * `Viewpoint::DrawnAt` before it is flattened, and its size is a full width, halved here to a
 * radius.
 */
#include "host/world/particle_painter.h"

#include <glm/trigonometric.hpp>

#include <array>

#include "engine/camera/viewpoint.h"
#include "engine/particles/particle.h"
#include "host/world/stamp_list.h"

namespace host {
namespace {

// Widths, as shares of a particle's radius.
constexpr float kRingWidth = 0.08F;
constexpr float kRayWidth = 0.2F;
constexpr float kStreakWidth = 0.2F;

}  // namespace

void PaintParticle(const engine::Particle& particle, StampList& stamps) {
  using engine::Vec2;
  using Shape = engine::Particle::Shape;

  const Vec2 center = engine::Flat(engine::Viewpoint::DrawnAt(particle.position));
  const float radius = particle.size / 2;
  // The angle turns rings, stars and streaks; discs and glows look the same at any angle.
  const Vec2 axis = engine::Heading(glm::radians(particle.angle));
  const Oval disc{center, Vec2(radius)};
  const Paint paint{.color = particle.color};

  switch (particle.shape) {
    case Shape::Disc:
      stamps.AddOval(disc, paint);
      break;
    case Shape::Glow:
      stamps.AddOval(disc, {.color = particle.color, .soft = 1});
      break;
    case Shape::Ring:
      stamps.AddRing(disc, radius * kRingWidth, 0, axis, paint);
      break;
    case Shape::Star:
      // Four rays from the centre, a quarter turn apart, each tapering to nothing at its tip.
      for (const Vec2& ray : {axis, -axis, engine::Perpendicular(axis), -engine::Perpendicular(axis)}) {
        stamps.AddLine(std::array{center, center + ray * radius}, {radius * kRayWidth, 0}, paint);
      }
      break;
    case Shape::Streak:
      // Long along the axis: a radius of 0.5 gives a streak 0.5 by 0.1, measured from its centre.
      stamps.AddOval({center, {radius, radius * kStreakWidth}, axis}, paint);
      break;
  }
}

}  // namespace host
