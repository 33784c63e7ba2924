#pragma once

#include <cstddef>
#include <vector>

#include "engine/particles/particle_emitter.h"
#include "engine/scene/component.h"

namespace engine {

/// An effect made of one or more emitters, on game time. Particles stay behind when the object moves, ignore its
/// rotation, and vanish when it is switched off. They draw from a generator of their own, never from play's.
class ParticleSystem final : public Component {
 public:
  /// No system holds more; a new particle takes the place of the oldest.
  static constexpr std::size_t kMaxParticles = 160;

  /// The frame's particle step.
  static void AdvanceAll();
  /// Replaces the contents of `particles` with every living particle, in the order in which to draw them.
  static void CollectAll(std::vector<Particle>& particles);

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  /// Starts again from the beginning: the bursts fire in this frame's step, wherever the object is by then.
  /// Particles of earlier plays fly on. Nothing happens on an inactive object.
  void Play();
  /// Emits no more; what is in the air lives out its time.
  void Stop();

  /// Whether it goes on emitting until it is stopped, which is when any emitter has a rate.
  bool IsLooping() const;
  /// Seconds that its longest-lived particle may last.
  float MaxLifetime() const;

 private:
  struct Flight {
    std::size_t emitter = 0;
    ParticleEmitter::Launch launch;
    float age = 0;
  };

  void Advance(float seconds);
  void Emit(std::size_t emitter, int count);

  std::vector<ParticleEmitter> emitters;
  /// Plays whenever it is switched on.
  bool autoPlay = false;
  bool isEmitting = false;
  bool isBurstDue = false;
  double playTime = 0;
  std::vector<Flight> flights;
};

}  // namespace engine
