/*
 * Lists the switched-on components in a roster and gives the screen rectangle of the `UiRect` that
 * `GetAbove` finds.
 */
#include "engine/ui/sign_bounds.h"

#include "engine/content/fields.h"
#include "engine/core/roster.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void SignBounds::Describe(Fields& fields) { fields.Optional("keeps", keeps); }

void SignBounds::SwitchedOn() { Roster<SignBounds>::Join(this); }

void SignBounds::SwitchedOff() { Roster<SignBounds>::Leave(this); }

Rect SignBounds::ScreenRect() const {
  const UiRect* rect = Object().GetAbove<UiRect>();
  // With no `UiRect` found, callers get a default `Rect`.
  return rect != nullptr ? rect->ScreenRect() : Rect{};
}

}  // namespace engine
