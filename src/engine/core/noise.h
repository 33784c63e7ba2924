#pragma once

#include <cstdint>

#include "engine/core/math.h"

// Fixed chance for what is drawn and for what follows from it. It is the same in every run, and takes nothing from
// the game's generator.
namespace engine {

/// A number from 0 to 1 that depends only on the two given.
inline float Hash(int x, int y) {
  std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1U ^ static_cast<std::uint32_t>(y) * 0x85EBCA77U;
  bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
  bits = (bits ^ (bits >> 12)) * 0x297A2D39U;
  return static_cast<float>(bits >> 8) / (1 << 24);
}

/// Rolls smoothly between 0 and 1, about once to a unit. It repeats after `period` units, a power of two.
inline float Noise(Vec2 point, int period = 1 << 16) {
  const Vec2 cell = glm::floor(point);
  const Vec2 t = glm::smoothstep(0.0F, 1.0F, point - cell);
  const auto corner = [&](int dx, int dy) {
    return Hash((static_cast<int>(cell.x) + dx) & (period - 1), (static_cast<int>(cell.y) + dy) & (period - 1));
  };
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y);
}

}  // namespace engine
