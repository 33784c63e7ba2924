/*
 * Decides what should be heard, without playing it. Play hands a clip that does not loop to the
 * shared one-shots, with its loudness fixed at that moment; a loop only changes its state and its
 * count of starts.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/one_shots.h"
#include "engine/content/fields.h"
#include "engine/core/roster.h"
#include "engine/core/shared.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
  fields.Optional("clip", clip);
  fields.Optional("loop", loop);
  fields.Optional("spatial", spatial);
  fields.Optional("volume", volume);
  // Passes the value just read through the clamp, so 1.5 in content becomes 1.
  SetVolume(volume);
}

void AudioSource::Expose(Actions& actions) {
  actions.Add("Play", [this] { Play(); });
}

void AudioSource::SwitchedOn() { Roster<AudioSource>::Join(this); }

void AudioSource::SwitchedOff() {
  Roster<AudioSource>::Leave(this);
  Stop();
}

void AudioSource::Play() {
  if (!loop) {
    PlayOneShot(clip);
  } else if (CanPlay(clip)) {
    // Going on after a pause leaves the count alone. Playing a loop that already plays raises it,
    // which starts the clip over.
    if (state != State::Paused) ++starts;
    state = State::Playing;
  }
}

void AudioSource::Pause() {
  if (IsPlaying()) state = State::Paused;
}

void AudioSource::PlayOneShot(const AudioClip& shot) const {
  const Vec2 loudness = Loudness();
  // A shot that neither ear would hear takes none of the limited places.
  if (CanPlay(shot) && loudness != Vec2(0)) Shared<OneShots>().Add(shot, loudness);
}

Vec2 AudioSource::Loudness() const {
  const AudioListener* listener = AudioListener::Current();
  if (listener == nullptr) return Vec2(0);
  return volume * (spatial ? listener->Loudness(Position()) : Vec2(1));
}

bool AudioSource::CanPlay(const AudioClip& sound) const {
  // Not IsSwitchedOn: a component that wakes earlier in the same load may already start the music.
  return sound && IsEnabled() && Object().IsActiveInHierarchy();
}

}  // namespace engine
