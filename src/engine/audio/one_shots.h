#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

struct OneShot {
  AudioClip clip;
  Vec2 loudness{1};  ///< Left and right, from 0 to 1.
};

/// The sounds fired most recently: `Shared<OneShots>()`. Older ones are overwritten, so nothing piles up in a run that
/// nobody listens to. Reading changes nothing: each reader keeps its own count of what it has heard.
class OneShots {
 public:
  static constexpr std::size_t kCapacity = 16;

  void Add(const AudioClip& clip, Vec2 loudness) { recent[count++ % kCapacity] = {clip, loudness}; }

  /// How many were fired in this run.
  std::uint64_t Count() const { return count; }

  /// Visits, oldest first, those still held that came after the first `heard`. Returns the next `heard`.
  template <class Visitor>
  std::uint64_t VisitSince(std::uint64_t heard, const Visitor& visit) const {
    for (std::uint64_t next = heard + kCapacity < count ? count - kCapacity : heard; next < count; ++next) {
      visit(recent[next % kCapacity]);
    }
    return count;
  }

 private:
  std::array<OneShot, kCapacity> recent;
  std::uint64_t count = 0;
};

}  // namespace engine
