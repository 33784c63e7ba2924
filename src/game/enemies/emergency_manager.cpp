/*
 * Raises and lowers the alert before a wave. Show has no timer of its own: the caller reads the
 * duration and calls Hide, which takes down the banner and the boss sign together.
 */
#include "game/enemies/emergency_manager.h"

#include "game/foundation/sound_manager.h"

namespace game {

void EmergencyManager::Describe(engine::Fields& fields) {
  fields.Optional("emergencyDuration", emergencyDuration);
  fields.Required("emergencyUI", emergencyUI);
  fields.Required("isBossUI", isBossUI);
}

void EmergencyManager::Show(bool isBossLevel) {
  if (const auto sound = SoundManager::Main()) sound->PlayClipFrom2DSpeaker(SoundManager::kWaveAlertClip);
  isBossUI->SetActive(isBossLevel);
  emergencyUI->SetActive(true);
}

void EmergencyManager::Hide() {
  isBossUI->SetActive(false);
  emergencyUI->SetActive(false);
}

}  // namespace game
