/*
 * Keeps a material's floats and colours in two separate lists of name and value, which are scanned
 * by name. Setting a property overwrites the one held or appends a new one, so a name occurs once
 * in its list.
 */
#include "engine/draw/material.h"

namespace engine {
namespace {

// A material holds a handful of properties, so a scan beats any map.
template <class Properties>
auto* Find(Properties& properties, std::string_view name) {
  // Takes its constness from the list, so const getters get a pointer to const. It holds until the
  // list grows.
  decltype(&properties.front().second) found = nullptr;
  for (auto& [key, value] : properties) {
    if (key == name) found = &value;
  }
  return found;
}

template <class Properties, class Value>
void Store(Properties& properties, std::string_view name, Value value) {
  if (Value* held = Find(properties, name)) {
    *held = value;
  } else {
    properties.emplace_back(name, value);
  }
}

}  // namespace

// With another shader name both lists start empty, and HasProperty is false until something is
// set.
Material::Material(std::string_view shaderName) : shader(shaderName) {
  if (shader == kHsvShader) {
    floats = {{"_Hue", 0.0F}, {"_Sat", 0.0F}, {"_Val", 1.0F}};
    colors = {{"_Color", Color{}}};
  }
}

bool Material::HasProperty(std::string_view name) const {
  return Find(floats, name) != nullptr || Find(colors, name) != nullptr;
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const float* value = Find(floats, name);
  return value ? *value : fallback;
}

void Material::SetFloat(std::string_view name, float value) { Store(floats, name, value); }

Color Material::GetColor(std::string_view name, Color fallback) const {
  const Color* value = Find(colors, name);
  return value ? *value : fallback;
}

void Material::SetColor(std::string_view name, Color value) { Store(colors, name, value); }

}  // namespace engine
