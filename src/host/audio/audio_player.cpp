/*
 * Keeps SDL's mixer in step with the game's audio sources. Channels 0 to 7 carry loops, and 8 to
 * 31 one-shots. Each `Update` fires the new one-shots, gives playing sources a voice and then
 * makes each loop channel follow its source, in that order so that a loop can begin in the frame
 * that assigns it. Loaded clips stay in `clips` until the player is destroyed. Without a device
 * `voices` stays empty, so `isOpen` has to be tested before it is used.
 */
#include "host/audio/audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/one_shots.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/roster.h"
#include "engine/core/shared.h"

namespace host {
namespace {

using engine::AudioSource;

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 1024 last about 23 ms. A larger buffer delays sounds more, and a
// smaller one risks gaps.
constexpr int kBufferSamples = 1024;
constexpr int kLoopChannels = 8;
constexpr int kShotChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

/// Where there is no device, the system's sound libraries fill the terminal with complaints. They go nowhere instead.
bool OpenDeviceQuietly() {
  // The redirection acts on the whole process, so whatever else is written to the error stream
  // meanwhile is lost too. This copy is what undoes it.
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  const bool isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
  dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return isOpen;
}

void SetLoudness(int channel, engine::Vec2 loudness) {
  // Clamped before the cast, since 1.5 would give 382.5, which a `Uint8` cannot hold. A loudness
  // of 0.2 becomes 51.
  const engine::Vec2 level = glm::round(glm::clamp(loudness, 0.0F, 1.0F) * float{UINT8_MAX});
  Mix_SetPanning(channel, static_cast<Uint8>(level.x), static_cast<Uint8>(level.y));
}

// The mixer drops a channel's panning whenever the channel stops, so it is kept silent until the panning is set anew.
void Start(int channel, Mix_Chunk* clip, int repeats, engine::Vec2 loudness) {
  Mix_Volume(channel, 0);
  Mix_PlayChannel(channel, clip, repeats);
  SetLoudness(channel, loudness);
  Mix_Volume(channel, MIX_MAX_VOLUME);
}

}  // namespace

AudioPlayer::AudioPlayer(const engine::Content& content) : content(content), isOpen(OpenDeviceQuietly()) {
  if (!isOpen) {
    engine::LogInfo("There is no sound device, so the game is silent");
    return;
  }
  Mix_AllocateChannels(kLoopChannels + kShotChannels);
  voices.resize(kLoopChannels);
}

AudioPlayer::~AudioPlayer() {
  // The chunks have to be freed while the mixer is open; left to the destructor of the member,
  // they would go after it had closed.
  clips.clear();
  if (isOpen) Mix_CloseAudio();
  // Runs even without a device, because the subsystem may have started before the opening failed.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioPlayer::Update() {
  if (!isOpen) return;
  shotsHeard = engine::Shared<engine::OneShots>().VisitSince(shotsHeard, [this](const auto& shot) { Fire(shot); });
  for (const AudioSource* source : engine::Roster<AudioSource>::Members()) {
    if (source->IsPlaying()) AssignVoice(*source);
  }
  for (int channel = 0; channel < kLoopChannels; ++channel) Follow(voices[channel], channel);
}

void AudioPlayer::SetSuspended(bool flag) {
  if (!isOpen) return;
  if (flag) {
    Mix_Pause(kEveryChannel);
    return;
  }
  // The loops go on at the next update, if their sources still play.
  for (int channel = kLoopChannels; channel < kLoopChannels + kShotChannels; ++channel) Mix_Resume(channel);
}

Mix_Chunk* AudioPlayer::Load(const engine::AudioClip& clip) {
  // A failed load stays in the map as null, so it is neither tried nor reported again.
  const auto [entry, isNew] = clips.try_emplace(clip.name, nullptr, Mix_FreeChunk);
  if (isNew) {
    const std::string file = content.PathOf(clip.File());
    entry->second.reset(Mix_LoadWAV(file.c_str()));
    if (!entry->second) engine::LogWarning("{} cannot be played: {}", file, Mix_GetError());
  }
  return entry->second.get();
}

void AudioPlayer::Fire(const engine::OneShot& shot) {
  for (int channel = kLoopChannels; channel < kLoopChannels + kShotChannels; ++channel) {
    // A paused channel counts as playing, so shots that are held keep theirs. When all 24 are
    // taken, the new shot is dropped.
    if (Mix_Playing(channel) != 0) continue;
    if (Mix_Chunk* clip = Load(shot.clip)) Start(channel, clip, 0, shot.loudness);
    return;
  }
}

void AudioPlayer::AssignVoice(const AudioSource& source) {
  const auto voiceOf = [this](const AudioSource* wanted) {
    return std::find_if(voices.begin(), voices.end(), [wanted](const Voice& voice) { return voice.source == wanted; });
  };
  if (voiceOf(&source) != voices.end()) return;
  // A count of starts that differs from the source's makes the voice begin.
  if (const auto idle = voiceOf(nullptr); idle != voices.end()) *idle = {&source, source.Starts() - 1};
}

void AudioPlayer::Follow(Voice& voice, int channel) {
  const AudioSource* source = voice.source;
  if (source == nullptr || source->CurrentState() == AudioSource::State::Stopped) {
    voice.source = nullptr;
    if (Mix_Playing(channel) != 0) Mix_HaltChannel(channel);
  } else if (!source->IsPlaying()) {
    Mix_Pause(channel);
  } else if (std::exchange(voice.starts, source->Starts()) != source->Starts()) {
    // The source was started anew, so its clip begins from the top. The count is not compared
    // during a pause, so a start is noticed once the source plays.
    if (Mix_Chunk* clip = Load(source->Clip())) Start(channel, clip, kForever, source->Loudness());
  } else {
    SetLoudness(channel, source->Loudness());
    // Also ends the pause made by `SetSuspended`, which itself resumes only the one-shots.
    Mix_Resume(channel);
  }
}

}  // namespace host
