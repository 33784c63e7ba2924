#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A name reduced to a number, at compile time where it can be, so that no text is compared during a frame.
enum class NameId : std::uint64_t {};

using ParameterId = NameId;
using PartId = NameId;

constexpr NameId HashName(std::string_view name) {
  constexpr std::uint64_t kBasis = 14695981039346656037ULL;
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = kBasis;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
  return NameId{hash};
}

}  // namespace engine
