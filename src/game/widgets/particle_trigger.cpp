/*
 * Offers PlayParticle as a named action, which starts the authored particle system or, if none is
 * set, logs a warning with the object's path.
 */
#include "game/widgets/particle_trigger.h"

#include "engine/particles/particle_system.h"

namespace game {

void ParticleTrigger::Describe(engine::Fields& fields) {
  fields.Optional("particleSystemToPlay", particleSystemToPlay);
}

void ParticleTrigger::Expose(engine::Actions& actions) {
  actions.Add("PlayParticle", [this] { PlayParticle(); });
}

void ParticleTrigger::PlayParticle() {
  if (particleSystemToPlay) {
    particleSystemToPlay->Play();
  } else {
    engine::LogWarning("パーティクルシステムがアタッチされていません: {}", Object().Path());
  }
}

}  // namespace game
