#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The numbered particle effects. Each number has one particle system, which a new play moves and restarts, and
/// which is hidden once its particles have died. A number outside the authored list, or one whose effect was played on
/// a parent that has since been destroyed, logs an error and does nothing.
class EffectManager final : public engine::Component, public engine::SceneSingleton<EffectManager> {
 public:
  static constexpr int kHit = 0;
  static constexpr int kPickup = 1;

  void Describe(engine::Fields& fields) override;
  void Wake() override;

  /// Plays the effect at `position`, facing the main camera.
  void PlayFacingCamera(int effectNumber, Vec3 position);
  void Play(int effectNumber, Vec3 position, Vec3 lookDirection);
  void Play(int effectNumber, Vec3 position, Vec3 lookDirection, SceneObject* parent);
  void Play(int effectNumber);
  void Stop(int effectNumber);

  void DelayCancel(int effect);
  void DelayDisable(int effectNumber);

 private:
  bool Has(int effectNumber) const;

  std::vector<Handle<engine::ParticleSystem>> effects;
  /// For each effect, the delayed call that hides it.
  std::vector<Tween> _effectPlayer;
};

}  // namespace game
