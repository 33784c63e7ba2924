/*
 * Enters the widget components in the engine's registry, each under a name given as a string. The
 * names are independent of the C++ ones, so renaming a class here leaves its registered name as it
 * was.
 */
#include "game/widgets/components.h"

#include "engine/content/registry.h"
#include "game/widgets/build_number_view.h"
#include "game/widgets/button_interactable_animator_sync.h"
#include "game/widgets/display_fps.h"
#include "game/widgets/particle_trigger.h"
#include "game/widgets/rotate.h"
#include "game/widgets/rotate_ui.h"
#include "game/widgets/safe_area_camera_responder.h"
#include "game/widgets/safe_area_manager.h"
#include "game/widgets/safe_area_ui_responder.h"
#include "game/widgets/scroll_view_controller.h"
#include "game/widgets/transition_switch.h"
#include "game/widgets/ui_animation.h"
#include "game/widgets/ui_hsv.h"
#include "game/widgets/ui_transition.h"

namespace game {

void RegisterWidgets(engine::Registry& registry) {
  registry.Add<BuildNumberView>("BuildNumberView");
  registry.Add<ButtonInteractableAnimatorSync>("ButtonInteractableAnimatorSync");
  registry.Add<DisplayFPS>("DisplayFPS");
  registry.Add<ParticleTrigger>("ParticleTrigger");
  registry.Add<Rotate>("Rotate");
  registry.Add<RotateUI>("RotateUI");
  // The registered name leaves out the namespace, here and for the other classes of Tools, so it
  // must not clash with a name from elsewhere in the list.
  registry.Add<Tools::SafeArea::SafeAreaCameraResponder>("SafeAreaCameraResponder");
  // The abstract ISafeAreaService cannot be created and has no entry; this class, which implements
  // it, does.
  registry.Add<Tools::SafeArea::SafeAreaManager>("SafeAreaManager");
  registry.Add<Tools::SafeArea::SafeAreaUIResponder>("SafeAreaUIResponder");
  registry.Add<Tools::ScrollViewController>("ScrollViewController");
  registry.Add<TransitionSwitch>("TransitionSwitch");
  registry.Add<UIAnimation>("UIAnimation");
  registry.Add<UIHSV>("UIHSV");
  registry.Add<UITransition>("UITransition");
}

}  // namespace game
