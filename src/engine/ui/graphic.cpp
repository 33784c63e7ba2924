/*
 * Reads a graphic's authored fields and hands out setters by property name.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  fields.Optional("color", color);
  fields.Optional("blocks", blocks);
}

Animatable::Setter Graphic::PropertySetter(std::string_view property) {
  if (property == "color") return [this](Vec4 value) { color = Color::FromVec4(value); };
  if (property == "alpha") return [this](Vec4 value) { SetAlpha(value.x); };
  // An unknown name gives an empty setter, so a caller has to test it before calling.
  return nullptr;
}

}  // namespace engine
