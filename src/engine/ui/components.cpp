/*
 * Registers the UI component types, each under a string equal to its class name. The strings are
 * written out and not derived from the types, so renaming a class does not change its registered
 * name.
 */
#include "engine/ui/components.h"

#include "engine/content/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_relay.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sign_bounds.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Base classes such as `Selectable` and `UiRect` have entries of their own beside `Button` and
// `Canvas`, which derive from them.
void RegisterUiComponents(Registry& registry) {
  registry.Add<Button>("Button");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<GridLayout>("GridLayout");
  registry.Add<Image>("Image");
  registry.Add<Label>("Label");
  registry.Add<PointerRelay>("PointerRelay");
  registry.Add<ScrollRect>("ScrollRect");
  registry.Add<Selectable>("Selectable");
  registry.Add<SignBounds>("SignBounds");
  registry.Add<SizeFitter>("SizeFitter");
  registry.Add<UiRect>("UiRect");
}

}  // namespace engine
