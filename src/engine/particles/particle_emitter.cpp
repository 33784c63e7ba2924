/*
 * Draws a particle's random traits once, at launch, and computes its look at a given age from
 * those alone. At keeps no state between calls, so ages may be asked for in any order and skipped
 * frames add no error.
 */
#include "engine/particles/particle_emitter.h"

#include <cmath>

#include "engine/async/ease.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace engine {

void ParticleEmitter::Describe(Fields& fields) {
  fields.Optional("shape", shape);
  fields.Optional("burst", burst);
  fields.Optional("rate", rate);
  fields.Optional("lifetime", lifetime);
  fields.Optional("size", size);
  fields.Optional("grow", grow);
  fields.Optional("fade", fade);
  fields.Optional("heading", heading);
  fields.Optional("radius", radius);
  fields.Optional("speed", speed);
  fields.Optional("drag", drag);
  fields.Optional("gravity", gravity);
  fields.Optional("spin", spin);
  fields.Optional("colors", colors);
  if (burst < 0 || rate < 0 || (burst == 0 && rate == 0)) fields.Fail("an emitter needs a 'burst' or a 'rate' above 0");
  // At divides by the lifetime, so 0 is refused.
  if (lifetime.x <= 0 || lifetime.y < lifetime.x) fields.Fail("'lifetime' must be above 0, the shortest first");
  if (colors.empty()) fields.Fail("an emitter needs a colour");
}

ParticleEmitter::Launch ParticleEmitter::Emit(Vec3 source, int index, int count, Random& random) const {
  const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };
  // Each particle draws within its own slice of the heading range, which spreads a burst evenly.
  // For 0 to 360 with a count of 4, index 1 and a draw of 0.5 give 135.
  const float angle =
      glm::mix(heading.x, heading.y, (static_cast<float>(index) + random.Value()) / static_cast<float>(count));
  const Vec2 direction = Heading(glm::radians(angle));
  // Braces evaluate in order, so moving a draw changes what a given random sequence yields.
  return {.origin = source + OnFloor(direction) * draw(radius),
          .velocity = direction * draw(speed),
          .lifetime = draw(lifetime),
          .size = draw(size),
          .angle = angle,
          .spin = draw(spin),
          .color = colors[random.Below(static_cast<int>(colors.size()))]};
}

Particle ParticleEmitter::At(const Launch& launch, float age) const {
  const float life = age / launch.lifetime;
  // Drag makes the speed decay exponentially: at speed 2 and drag 4 the flight nears 0.5 but never
  // passes it. Without drag the formula would divide by 0.
  const Vec2 flown = launch.velocity * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
  // What grows does so at once, like a shock; what shrinks keeps its size for a while.
  const float growth = glm::mix(1.0F, grow, Eased(grow > 1 ? Ease::OutQuad : Ease::InQuad, life));
  Color color = launch.color;
  // With a fade of 0.25, the alpha is halved at life 0.875 and gone at 1.
  color.a *= 1 - InverseLerp(1 - fade, 1, life);
  return {.position = launch.origin + Vec3(flown.x, 0, flown.y - gravity * age * age / 2),
          .size = launch.size * growth,
          .angle = launch.angle + launch.spin * age,
          .color = color,
          .shape = shape};
}

}  // namespace engine
