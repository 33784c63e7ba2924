#pragma once

#include <vector>

#include "engine/particles/particle.h"

namespace engine {

class Fields;
class Random;

/// One kind of particle in an effect, and how it flies in the plane of the screen.
/// A pair is a range to draw from; content may give one number for both ends.
struct ParticleEmitter {
  /// All that was drawn by lot for one particle. Its flight follows from this and its age, so none is stepped.
  struct Launch {
    Vec3 origin{0};
    Vec2 velocity{0};
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    Color color;
  };

  void Describe(Fields& fields);

  /// One of `count` that set out together. Each has its own share of the headings, so that a burst never clumps.
  Launch Emit(Vec3 source, int index, int count, Random& random) const;
  Particle At(const Launch& launch, float age) const;

  Particle::Shape shape = Particle::Shape::Disc;
  int burst = 0;   ///< Particles at the start of each play.
  float rate = 0;  ///< Particles a second from then on, until the system is stopped.
  Vec2 lifetime{0.5F};
  Vec2 size{0.1F};
  float grow = 1;        ///< The size at the end of its life, as a factor.
  float fade = 0.4F;     ///< The last share of its life, in which it fades out.
  Vec2 heading{0, 360};  ///< Degrees from the screen's right toward its top. A streak points that way.
  Vec2 radius{0};        ///< How far along its heading it starts.
  Vec2 speed{0};
  float drag = 0;     ///< How quickly it loses that speed, per second.
  float gravity = 0;  ///< Toward the bottom of the screen.
  Vec2 spin{0};       ///< Degrees a second.
  std::vector<Color> colors{Color{}};
};

}  // namespace engine
