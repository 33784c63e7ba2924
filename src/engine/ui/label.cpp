/*
 * Reads a label's authored fields after those of `Graphic`.
 */
#include "engine/ui/label.h"

#include "engine/content/fields.h"

namespace engine {

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("text", text);
  fields.Optional("size", style.size);
  fields.Optional("align", style.align);
  fields.Optional("wrap", style.wrap);
  fields.Optional("outline", style.outline);
  fields.Optional("outlineColor", style.outlineColor);
  fields.Optional("shadow", style.shadow);
  fields.Optional("padding", style.padding);
  Icon icon;
  // Content names one icon where the style holds a list; an absent or empty one leaves the list as
  // it was.
  if (fields.Optional("icon", icon) && icon) style.icons = {icon};
}

}  // namespace engine
