/*
 * Builds colour, wrapping, saturating and rotation helpers on glm. Rotations come from turns about
 * the axes or from a matrix whose columns are right, up and forward. Vectors too short to have a
 * direction become exactly zero, which later steps test for.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kShortestDirection = 0.00001F;

int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float sector) {
    // Hue 0 at full saturation and value gives k = 5, 3 and 1, hence red 1, green 0 and blue 0.
    const float k = Repeat(sector + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

float Repeat(float value, float length) {
  // Flooring wraps negatives upward: -1 with length 6 gives 5. The clamp absorbs rounding at the
  // ends.
  return std::clamp(value - length * std::floor(value / length), 0.0F, length);
}

// The sum is taken in 64 bits, so it cannot overflow before it is clamped.
int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }

Vec3 Direction(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  const float x = std::asin(std::clamp(-m[2][1], -1.0F, 1.0F));
  // Looking straight up or down, the turns about y and z are one and the same.
  constexpr float kStraightUp = 0.99999F;
  if (std::abs(m[2][1]) > kStraightUp) return glm::degrees(Vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

std::optional<Quat> LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Direction(forward);
  if (z == Vec3(0)) return std::nullopt;
  Vec3 x = Direction(glm::cross(up, z));
  // Looking along `up` leaves the roll open: keep the right axis as near to the world's as it can be.
  if (x == Vec3(0)) x = Direction(kRight - z * z.x);
  // Reached when forward and up both lie along the world's x axis, where the projection above
  // vanishes too.
  if (x == Vec3(0)) x = Direction(glm::cross(kUp, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Nlerp(Quat from, Quat to, float t) {
  const float share = Clamp01(t);
  // A quaternion and its negative are the same rotation, so flipping one on a negative dot product
  // picks the shorter arc.
  return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
