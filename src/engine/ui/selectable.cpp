/*
 * Reads a control's authored look and picks the tint for its present state.
 */
#include "engine/ui/selectable.h"

#include "engine/content/fields.h"

namespace engine {

void Selectable::Describe(Fields& fields) {
  fields.Optional("interactable", interactable);
  fields.Optional("pressedScale", pressedScale);
  fields.Optional("pressedTint", pressedTint);
  fields.Optional("disabledTint", disabledTint);
  fields.Optional("disabledSaturation", disabledSaturation);
}

Color Selectable::ShownTint() const {
  // Tested first, since a finger also sets `isHeld` on a control that is not interactable.
  if (!interactable) return disabledTint;
  return isHeld ? pressedTint : Color();
}

}  // namespace engine
