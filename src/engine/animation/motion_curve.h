#pragma once

#include "engine/core/math.h"

#include <string_view>
#include <vector>

namespace engine {

/// A value of up to four numbers over one run of a state: keyframes, plus a sine wave.
struct MotionCurve {
  /// How the value travels from the key before to a key.
  enum class Approach { Smooth, Linear, In, Out, Step };
  friend constexpr std::string_view NamesOf(Approach) { return "smooth linear in out step"; }

  struct Key {
    float time = 0;  ///< From 0 to 1.
    Vec4 value{0};
    Approach approach = Approach::Smooth;
  };

  /// The value at `progress`, from 0 to 1. Before the first key and after the last it is theirs.
  Vec4 Sample(float progress) const;

  std::vector<Key> keys;  ///< In order of time; without any the wave swings about zero.
  Vec4 amplitude{0};
  float cycles = 1;   ///< Swings of the wave in one run.
  float phase = 0;    ///< The share of a swing, and of the keys' run, by which the curve is ahead.
  bool hops = false;  ///< Only the upper half of the wave counts: a foot lifts, but never sinks.
};

}  // namespace engine
