/*
 * Gives a rectangle its preferred size along the chosen axes, keeping its present size along the
 * others, while the component is enabled.
 */
#include "engine/ui/size_fitter.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void SizeFitter::Describe(Fields& fields) {
  fields.Optional("horizontal", horizontal);
  fields.Optional("vertical", vertical);
}

void SizeFitter::Fit(UiRect& rect, Vec2 preferredSize) const {
  if (IsEnabled()) rect.SetSize(glm::mix(rect.Size(), preferredSize, glm::bvec2(horizontal, vertical)));
}

}  // namespace engine
