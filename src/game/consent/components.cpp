/*
 * Makes the consent kit's components known to the engine's registry, each under its class name
 * without the namespace, and adds the dialog's template as named content.
 */
#include "game/consent/components.h"

#include "engine/content/registry.h"
#include "game/consent/gdpr_dialog.h"
#include "game/consent/gdpr_service.h"
#include "game/consent/keep_across_scene_loads.h"
#include "game/consent/localize_smart_string_contain_product_name.h"
#include "game/consent/ui_toggle.h"

namespace game {

void RegisterConsent(engine::Registry& registry) {
  registry.Add<PombrelKit::Common::KeepAcrossSceneLoads>("KeepAcrossSceneLoads");
  registry.Add<PombrelKit::GDPR::GDPRDialog>("GDPRDialog");
  registry.Add<PombrelKit::GDPR::LocalizeSmartStringContainProductName>("LocalizeSmartStringContainProductName");
  registry.Add<PombrelKit::GDPR::UIToggle>("UIToggle");
  // Asking for the template is all this does; the result is dropped.
  registry.AddNamedContent([] { PombrelKit::GDPR::GDPRService::DialogTemplate(); });
}

}  // namespace game
