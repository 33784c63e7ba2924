/*
 * Reads an image's authored fields after those of `Graphic`, and hands out setters for the
 * properties it adds. The fill goes through `SetFill` whether it is authored or animated.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"

namespace engine {

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("icon", icon);
  fields.Optional("iconColor", style.iconColor);
  fields.Optional("padding", style.padding);
  fields.Optional("radius", style.radius);
  fields.Optional("border", style.border);
  fields.Optional("borderColor", style.borderColor);
  fields.Optional("faceAlpha", style.faceAlpha);
  fields.Optional("lip", style.lip);
  fields.Optional("shade", style.shade);
  fields.Optional("shadow", style.shadow);
  fields.Optional("shadowBlur", style.shadowBlur);
  fields.Optional("shadowColor", style.shadowColor);
  fields.Optional("blur", style.blur);
  fields.Optional("fillFrom", style.fillFrom);
  fields.Optional("fill", fill);
  // The field was stored as written; the setter brings it into range, so 1.5 becomes 1 and -0.2
  // becomes 0.
  SetFill(fill);
}

Animatable::Setter Image::PropertySetter(std::string_view property) {
  if (property == "fill") return [this](Vec4 value) { SetFill(value.x); };
  if (property == "borderColor") return [this](Vec4 value) { style.borderColor = Color::FromVec4(value); };
  if (property == "iconColor") return [this](Vec4 value) { style.iconColor = Color::FromVec4(value); };
  // Names not matched above, such as "alpha", are left to the base class.
  return Graphic::PropertySetter(property);
}

}  // namespace engine
