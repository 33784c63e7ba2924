#include "engine/core/random.h"

namespace engine {

std::uint64_t Random::Bits() {
  // A counter, stirred until every bit of it affects every bit of the result.
  state += 0x9E3779B97F4A7C15;
  std::uint64_t bits = state;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

float Random::Value() {
  constexpr int kFloatBits = 24;
  constexpr float kLargest = (1 << kFloatBits) - 1;
  return static_cast<float>(Bits() >> (64 - kFloatBits)) / kLargest;
}

}  // namespace engine
