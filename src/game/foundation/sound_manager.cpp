/*
 * Routes one-shot clips, sustained loops and music through authored audio sources, checking the
 * mute setting whenever a clip or loop is asked for. Wake settles on one surviving instance in a
 * shared handle, which Main also reads and may fill first. UpdateMute applies the setting to
 * listeners, music and speakers as it stands at the call, so a changed setting needs another call.
 */
#include "game/foundation/sound_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "game/foundation/authored_index.h"
#include "game/foundation/data_manager.h"

namespace game {
namespace {

constexpr float kMusicFadeSeconds = 10;
constexpr float kAdvertMuteDelay = 0.5F;
/// Volume gained in a second by a loop that is kept up. Every loop loses 1 a second.
constexpr float kLoopRise = 10;

void SetListenersEnabled(bool flag) {
  for (engine::AudioListener* listener : Scenes().FindAll<engine::AudioListener>()) listener->SetEnabled(flag);
}

}  // namespace

Handle<SoundManager> SoundManager::Main() {
  Handle<SoundManager>& main = Shared<Cache>()._main;
  // Before any Wake has filled the handle, the search below stores an active instance, and Wake
  // then keeps that same one.
  if (main) return main;
  for (SoundManager* found : Scenes().FindAll<SoundManager>()) {
    if (found->Object().IsActiveInHierarchy()) return main = found;
  }
  return nullptr;
}

bool SoundManager::IsSoundActive() { return DataManager::Main()->isMuteAudio->Value() == 0; }

void SoundManager::Describe(engine::Fields& fields) {
  fields.Required("speaker", speaker);
  fields.Required("speaker3D", speaker3D);
  fields.Required("bgm", bgm);
  fields.Optional("clips", clips);
  fields.Optional("loopClips", loopClips);
}

void SoundManager::Wake() {
  Handle<SoundManager>& main = Shared<Cache>()._main;
  // Main may have stored this very instance already, so a filled handle doesn't prove that this
  // one is a duplicate. The comparison below decides.
  if (!main) main = this;
  if (main == this) {
    Object().KeepAcrossLoads();
    UpdateMute();
  } else {
    Object().Destroy();
    // The new scene brings a listener of its own.
    SetListenersEnabled(IsSoundActive());
  }
}

void SoundManager::Update() {
  for (engine::AudioSource* loop : loopClips) {
    // From a volume of 0.5, a step of 0.02 gives 0.48 here, and a PlayLoopClip call in the same
    // step then raises it to 0.68.
    loop->SetVolume(IsSoundActive() ? loop->Volume() - Time().Step() : 0);
    if (loop->Volume() <= 0) loop->Stop();
  }
}

void SoundManager::PlayClipFrom2DSpeaker(int clipIndex) {
  if (IsAuthoredIndex(clips, clipIndex, "sound clip")) PlayClipFrom2DSpeaker(clips[clipIndex]);
}

void SoundManager::PlayClipFrom2DSpeaker(const engine::AudioClip& clip) {
  if (IsSoundActive()) speaker->PlayOneShot(clip);
}

void SoundManager::PlayClipFrom3DSpeaker(int clipIndex, Vec3 position) {
  // The index is checked before the mute setting, so a wrong one is reported even while sound is
  // off.
  if (!IsAuthoredIndex(clips, clipIndex, "sound clip") || !IsSoundActive()) return;
  speaker3D->Object().SetPosition(position);
  speaker3D->PlayOneShot(clips[clipIndex]);
}

void SoundManager::PlayLoopClip(int clipIndex, bool isMaxVolume) {
  if (!IsAuthoredIndex(loopClips, clipIndex, "loop clip") || !IsSoundActive()) return;
  engine::AudioSource& loop = *loopClips[clipIndex];
  if (!loop.IsPlaying()) loop.Play();
  loop.SetVolume(isMaxVolume ? 1 : loop.Volume() + kLoopRise * Time().Step());
}

void SoundManager::PlayBGM() {
  if (bgm->IsPlaying()) return;
  bgm->SetVolume(0);
  bgm->Play();
  // Ends an earlier fade, which would otherwise go on setting the volume alongside the new one.
  fadeIn.Kill();
  fadeIn = Animate(this, {.seconds = kMusicFadeSeconds, .ease = Ease::Linear}, [this](float t) { bgm->SetVolume(t); });
}

void SoundManager::UpdateMute() {
  const bool isSoundActive = IsSoundActive();
  SetListenersEnabled(isSoundActive);
  if (isSoundActive) {
    PlayBGM();
  } else if (bgm->IsPlaying()) {
    bgm->Pause();
  }
  speaker->SetVolume(isSoundActive ? 1 : 0);
  speaker3D->SetVolume(isSoundActive ? 1 : 0);
}

void SoundManager::MuteForAds() {
  // Real time lets the delay run out even when game time is slowed or stopped.
  After(this, kAdvertMuteDelay, Clock::Real, [this] {
    SetListenersEnabled(false);
    bgm->Pause();
  });
}

}  // namespace game
