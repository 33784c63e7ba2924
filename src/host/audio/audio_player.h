#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"

struct Mix_Chunk;

namespace engine {
class AudioSource;
class Content;
struct AudioClip;
struct OneShot;
}  // namespace engine

namespace host {

/// Plays what the current run's audio sources say should be heard. Without a sound device it does nothing.
class AudioPlayer {
 public:
  explicit AudioPlayer(const engine::Content& content);
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;
  ~AudioPlayer();

  /// After each frame: starts the new one-shots, and brings the loops into line with their sources.
  void Update();

  /// Holds every sound where it is.
  void SetSuspended(bool flag);

 private:
  /// A mixer channel that is kept for loops. Its index is the channel's number.
  struct Voice {
    engine::Handle<const engine::AudioSource> source;
    unsigned starts = 0;
  };

  /// Null, and one warning, for a file that cannot be played.
  Mix_Chunk* Load(const engine::AudioClip& clip);
  void Fire(const engine::OneShot& shot);
  void AssignVoice(const engine::AudioSource& source);
  void Follow(Voice& voice, int channel);

  const engine::Content& content;
  bool isOpen = false;
  std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> clips;
  std::vector<Voice> voices;
  std::uint64_t shotsHeard = 0;
};

}  // namespace host
