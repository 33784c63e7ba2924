#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/foundation/prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays the numbered clips and the music, and applies the mute setting. The first one to wake survives scene loads,
/// and later ones destroy themselves. An index outside the authored lists logs an error and plays nothing.
class SoundManager final : public engine::Component {
 public:
  static constexpr int kHitClip = 0;
  static constexpr int kWaveAlertClip = 1;
  static constexpr int kWaveCompleteClip = 2;

  /// None when there is no active sound manager.
  static Handle<SoundManager> Main();
  static bool IsSoundActive();

  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void Update() override;

  void PlayClipFrom2DSpeaker(int clipIndex);
  void PlayClipFrom2DSpeaker(const engine::AudioClip& clip);
  void PlayClipFrom3DSpeaker(int clipIndex, Vec3 position);
  /// A loop fades out within a second unless this is called every frame.
  void PlayLoopClip(int clipIndex, bool isMaxVolume);

  void PlayBGM();
  void UpdateMute();
  /// Silences everything a moment later, until the next `UpdateMute`.
  void MuteForAds();

 private:
  struct Cache {
    Handle<SoundManager> _main;
  };

  Handle<engine::AudioSource> speaker;
  Handle<engine::AudioSource> speaker3D;
  Handle<engine::AudioSource> bgm;
  std::vector<engine::AudioClip> clips;
  std::vector<Handle<engine::AudioSource>> loopClips;

  Tween fadeIn;
};

}  // namespace game
