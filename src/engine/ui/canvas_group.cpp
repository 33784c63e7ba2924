/*
 * Reads a group's alpha and touch switch from its fields, and lets animations drive the alpha
 * through the clamping `SetAlpha`.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

namespace engine {

void CanvasGroup::Describe(Fields& fields) {
  fields.Optional("alpha", alpha);
  fields.Optional("takesTouches", takesTouches);
}

Animatable::Setter CanvasGroup::PropertySetter(std::string_view property) {
  if (property == "alpha") return [this](Vec4 value) { SetAlpha(value.x); };
  return nullptr;
}

}  // namespace engine
