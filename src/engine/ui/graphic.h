#pragma once

#include <utility>

#include "engine/draw/material.h"
#include "engine/scene/animatable.h"
#include "engine/scene/component.h"

namespace engine {

/// Something drawn in its object's rectangle while it is enabled. An object's graphics are drawn in the order of its
/// components. Animates "color" and "alpha".
class Graphic : public Component, public Animatable {
 public:
  void Describe(Fields& fields) override;
  Setter PropertySetter(std::string_view property) override;

  /// Its alpha also fades a border, an outline and a shadow.
  engine::Color Color() const { return color; }
  void SetColor(engine::Color value) { color = value; }
  void SetAlpha(float value) { color.a = Clamp01(value); }

  /// The standard material until another is set.
  engine::Material& Material() { return material; }
  const engine::Material& Material() const { return material; }
  void SetMaterial(engine::Material value) { material = std::move(value); }

  /// Whether it keeps every touch in its rectangle from what lies behind it, however faint it is.
  bool IsBlocking() const { return blocks; }

 protected:
  /// The dark brown of borders and text.
  static constexpr engine::Color kInk{0x2B / 255.0F, 0x1A / 255.0F, 0x12 / 255.0F};

 private:
  engine::Color color;
  engine::Material material;
  bool blocks = false;
};

}  // namespace engine
