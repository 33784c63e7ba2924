#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Plays a particle effect for an authored event.
class ParticleTrigger final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;

  void PlayParticle();

 private:
  Handle<engine::ParticleSystem> particleSystemToPlay;
};

}  // namespace game
