#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// A speaker. It only holds what should be heard: after each frame the host plays the new `OneShots`, and brings its
/// voices into line with the looping sources in `Roster<AudioSource>`.
///
/// Only a loop has a state. A clip that does not loop is fired and forgotten, and never counts as playing.
/// A source that is switched off stops, and plays nothing.
class AudioSource final : public Component {
 public:
  enum class State { Stopped, Playing, Paused };

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  /// Goes on from where it was paused, or else starts the clip from its beginning.
  void Play();
  void Pause();
  void Stop() { state = State::Stopped; }
  bool IsPlaying() const { return state == State::Playing; }

  /// Plays `shot` once, over whatever else is playing, as loud as this source is now.
  void PlayOneShot(const AudioClip& shot) const;

  /// Kept within 0 and 1.
  float Volume() const { return volume; }
  void SetVolume(float value) { volume = Clamp01(value); }

  // For the host.

  const AudioClip& Clip() const { return clip; }
  State CurrentState() const { return state; }
  /// Changes whenever the loop is to start again from its beginning.
  unsigned Starts() const { return starts; }
  /// Left and right, from 0 to 1, with the volume, the distance and the listener taken into account.
  Vec2 Loudness() const;

 private:
  bool CanPlay(const AudioClip& sound) const;

  AudioClip clip;
  bool loop = false;
  bool spatial = false;
  float volume = 1;
  State state = State::Stopped;
  unsigned starts = 0;
};

}  // namespace engine
