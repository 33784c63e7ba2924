/*
 * Announces a beaten wave by reporting it to analytics, playing a sound if there is a sound
 * manager, and showing a banner. Show also starts the timer that hides the banner again, so
 * callers need not call Hide.
 */
#include "game/enemies/complete_manager.h"

#include "game/foundation/sound_manager.h"
#include "game/telemetry/analytics_manager.h"

namespace game {

void CompleteManager::Describe(engine::Fields& fields) {
  fields.Optional("completeDuration", completeDuration);
  fields.Required("completeUI", completeUI);
}

void CompleteManager::Show(int level) {
  AnalyticsManager::ProgressionEvent(AnalyticsManager::ProgressionStatus::Complete,
                                     AnalyticsManager::SendType::WaveLevel, engine::SaturatingAdd(level, 1));
  if (const auto sound = SoundManager::Main()) sound->PlayClipFrom2DSpeaker(SoundManager::kWaveCompleteClip);
  After(this, completeDuration, Clock::Real, [this] { Hide(); });
  completeUI->SetActive(true);
}

}  // namespace game
