#pragma once

#include <cstdint>

#include "engine/core/shared.h"

namespace engine {

/// A small seeded generator that gives the same numbers on every platform. A copy is a saved state.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Bits();
  /// From 0 to 1, both included.
  float Value();
  /// From `min` to `max`, both included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// A whole number from 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(Bits() % static_cast<std::uint64_t>(count)); }

 private:
  std::uint64_t state;
};

/// The generator that play draws from. Mere looks use one of their own.
inline Random& Rng() { return Shared<Random>(); }

/// While one exists the run's generator follows a fixed seed; afterwards it goes on as if nothing had been drawn.
class FixedSeed {
 public:
  explicit FixedSeed(std::uint64_t seed) : generator(Rng()), saved(generator) { generator = Random(seed); }
  FixedSeed(const FixedSeed&) = delete;
  FixedSeed& operator=(const FixedSeed&) = delete;
  ~FixedSeed() { generator = saved; }

 private:
  Random& generator;
  Random saved;
};

}  // namespace engine
