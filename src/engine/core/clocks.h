#pragma once

#include <cstdint>

#include "engine/core/shared.h"

namespace engine {

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

/// The run's two clocks and its frame count. All times are in seconds since the run began.
class Clocks {
 public:
  /// A longer frame slows the game down instead of making it jump.
  static constexpr float kLongestStep = 1.0F / 3;

  void Advance(float realSeconds) {
    realStep = realSeconds;
    step = (realSeconds < kLongestStep ? realSeconds : kLongestStep) * scale;
    realNow += realStep;
    now += step;
    ++frame;
  }

  float Step(Clock clock = Clock::Game) const { return clock == Clock::Game ? step : realStep; }
  double Now(Clock clock = Clock::Game) const { return clock == Clock::Game ? now : realNow; }
  std::int64_t Frame() const { return frame; }

  /// A new scale holds from the next frame on.
  float Scale() const { return scale; }
  void SetScale(float value) { scale = value; }

 private:
  float scale = 1;
  float step = 0;
  float realStep = 0;
  double now = 0;
  double realNow = 0;
  std::int64_t frame = 0;
};

inline Clocks& Time() { return Shared<Clocks>(); }

}  // namespace engine
