#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

// The world is left-handed, with y up and z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// Red, green, blue and straight alpha, each from 0 to 1. Content writes "#RRGGBB" or "#RRGGBBAA".
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static Color FromHsv(float hue, float saturation, float value);
  static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  /// What lies within `reach` of `center` along each axis.
  static Rect Around(Vec2 center, Vec2 reach) { return Between(center - reach, center + reach); }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0F, 1.0F); }

/// Where `value` lies between `from` and `to`, kept within 0 and 1; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into the range from 0 to `length`.
float Repeat(float value, float length);

/// `a` + `b`, held at the limits of int instead of overflowing.
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);

/// A point as it lies in the x-z plane.
inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
/// A point of the x-z plane as it lies in the world, at y = 0.
inline Vec3 OnFloor(Vec2 point) { return {point.x, 0, point.y}; }
inline float FlatDistance(Vec3 a, Vec3 b) { return glm::distance(Flat(a), Flat(b)); }

/// The unit vector that is turned from +x toward +y by an angle in radians.
inline Vec2 Heading(float radians) { return {glm::cos(radians), glm::sin(radians)}; }
/// `vector`, turned from +x toward +y by a quarter.
inline Vec2 Perpendicular(Vec2 vector) { return {-vector.y, vector.x}; }
/// `vector` in the plane whose x axis is the unit vector `axis`.
inline Vec2 AlongAxis(Vec2 vector, Vec2 axis) {
  return {glm::dot(vector, axis), glm::dot(vector, Perpendicular(axis))};
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vec3 Direction(Vec3 vector);

/// `vector`, shortened to `maxLength` when it is longer.
template <class Vector>
Vector ClampLength(Vector vector, float maxLength) {
  const float length = glm::length(vector);
  return length > maxLength ? vector * (maxLength / length) : vector;
}

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation whose forward axis lies along `forward`; none for a zero vector.
std::optional<Quat> LookRotation(Vec3 forward, Vec3 up = kUp);

/// Spherical and normalised linear interpolation along the shorter arc. `t` is kept within 0 and 1.
Quat Slerp(Quat from, Quat to, float t);
Quat Nlerp(Quat from, Quat to, float t);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
