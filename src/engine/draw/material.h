#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How something is drawn: the name of a shader, and named floats and colours for it. A material is a plain value;
/// the game writes it and the host reads it.
class Material {
 public:
  /// Shifts the colours of a UI graphic: "_Hue" turns the hue by degrees, "_Sat" changes the saturation by that share
  /// (-1 is grey), "_Val" multiplies the brightness and "_Color" tints the result.
  static constexpr std::string_view kHsvShader = "Custom/HsvUI";

  /// The standard material, which has no properties until some are set.
  Material() = default;

  /// A material with the properties of the named shader at their neutral values.
  explicit Material(std::string_view shaderName);

  const std::string& Shader() const { return shader; }
  bool HasProperty(std::string_view name) const;

  float GetFloat(std::string_view name, float fallback = 0) const;
  void SetFloat(std::string_view name, float value);

  Color GetColor(std::string_view name, Color fallback = {}) const;
  void SetColor(std::string_view name, Color value);

 private:
  std::string shader;
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, Color>> colors;
};

}  // namespace engine
