#pragma once

#include "engine/core/noise.h"

// The scenery's chance. It is the same in every run, and takes nothing from the game's generator.
namespace host {

using engine::Hash;
using engine::Noise;

/// A fixed series of throws.
class Dice {
 public:
  explicit Dice(int seed) : seed(seed) {}

  float Between(float low, float high) { return glm::mix(low, high, Hash(seed, ++throws)); }
  bool Chance(float share) { return Between(0, 1) < share; }

 private:
  int seed;
  int throws = 0;
};

}  // namespace host
