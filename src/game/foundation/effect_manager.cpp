/*
 * Plays numbered particle effects by moving, showing and restarting one shared system per number.
 * The Play overloads narrow down to the one that takes only a number. Wake builds one hide timer
 * per effect in the order of the list, so one number indexes both. A play halts that timer first;
 * a non-looping play or a Stop then restarts it.
 */
#include "game/foundation/effect_manager.h"

#include "engine/camera/camera.h"
#include "engine/particles/particle_system.h"
#include "game/foundation/authored_index.h"

namespace game {

void EffectManager::Describe(engine::Fields& fields) { fields.Optional("effects", effects); }

void EffectManager::Wake() {
  for (const engine::ParticleSystem* effect : effects) {
    SceneObject* object = &effect->Object();
    object->SetActive(false);
    _effectPlayer.push_back(
        engine::Timer(object, effect->MaxLifetime(), Clock::Real, [object] { object->SetActive(false); }));
  }
}

void EffectManager::PlayFacingCamera(int effectNumber, Vec3 position) {
  Play(effectNumber, position, -engine::Camera::Main()->Forward());
}

void EffectManager::Play(int effectNumber, Vec3 position, Vec3 lookDirection) {
  if (!Has(effectNumber)) return;
  SceneObject& object = effects[effectNumber]->Object();
  object.SetPosition(position);
  object.LookAlong(lookDirection);
  Play(effectNumber);
}

void EffectManager::Play(int effectNumber, Vec3 position, Vec3 lookDirection, SceneObject* parent) {
  if (!Has(effectNumber)) return;
  // The parent stays set: later plays without a parent argument leave the effect attached to it.
  effects[effectNumber]->Object().SetParent(parent);
  Play(effectNumber, position, lookDirection);
}

void EffectManager::Play(int effectNumber) {
  if (!Has(effectNumber)) return;
  engine::ParticleSystem& effect = *effects[effectNumber];
  // A hide still pending from the last play would switch this one off halfway.
  DelayCancel(effectNumber);
  effect.Object().SetActive(true);
  effect.Play();
  if (!effect.IsLooping()) DelayDisable(effectNumber);
}

void EffectManager::Stop(int effectNumber) {
  // A pending hide means the effect is already on its way out, and restarting the timer would put
  // that off.
  if (!Has(effectNumber) || _effectPlayer[effectNumber].IsPlaying()) return;
  effects[effectNumber]->Stop();
  DelayDisable(effectNumber);
}

void EffectManager::DelayCancel(int effect) {
  if (Has(effect)) _effectPlayer[effect].Pause();
}

void EffectManager::DelayDisable(int effectNumber) {
  if (Has(effectNumber)) _effectPlayer[effectNumber].Restart();
}

bool EffectManager::Has(int effectNumber) const {
  // The timers exist only after Wake, so before it every number is refused.
  if (!IsAuthoredIndex(_effectPlayer, effectNumber, "effect")) return false;
  // One played on a parent goes with that parent.
  if (effects[effectNumber]) return true;
  engine::LogError("effect {} is gone with the object it was played on", effectNumber);
  return false;
}

}  // namespace game
