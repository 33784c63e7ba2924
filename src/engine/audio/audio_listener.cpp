#include "engine/audio/audio_listener.h"

#include "engine/core/roster.h"
#include "engine/core/shared.h"

namespace engine {
namespace {

constexpr float kFullWithin = 4;
constexpr float kSilentBeyond = 14;
/// How much quieter the far ear hears a sound that is well to one side.
constexpr float kHeadShadow = 0.6F;

}  // namespace

const AudioListener* AudioListener::Current() { return Roster<AudioListener>::Latest(); }

void AudioListener::SwitchedOn() { Roster<AudioListener>::Join(this); }

void AudioListener::SwitchedOff() { Roster<AudioListener>::Leave(this); }

Vec2 AudioListener::Loudness(Vec3 point) const {
  const Vec2 offset = Flat(point - Position());
  const float nearness = InverseLerp(kSilentBeyond, kFullWithin, glm::length(offset));
  const Vec2 shadow{InverseLerp(0, kFullWithin, offset.x), InverseLerp(0, kFullWithin, -offset.x)};
  return (1.0F - shadow * kHeadShadow) * nearness * nearness;
}

}  // namespace engine
