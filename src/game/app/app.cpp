/*
 * Loads and checks the content, then starts a run in a set order: device facts, screen and
 * services first, debug tools next, and the Boot scene last. Loading is a separate step, so a
 * content error surfaces before an App exists.
 */
#include "game/app/app.h"

#include "engine/components.h"
#include "engine/content/prefab.h"
#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "game/app/components.h"
#include "game/app/device_id.h"
#include "game/app/save_mending.h"
#include "game/debug/debug_options.h"
#include "game/debug/gdpr_dialog_test_controller.h"
#include "services/local/local_services.h"

namespace game {
namespace {

/// In every scene, from now on.
void ShowFrameRate() {
  engine::SceneObject& label = engine::Prefab<engine::SceneObject>("debug/frame_rate").Instantiate();
  label.KeepAcrossLoads();
  label.SetActive(true);
}

}  // namespace

engine::Content LoadContent(const std::string& folder) {
  engine::Content content(folder);
  engine::RegisterComponents(content.Types());
  game::RegisterComponents(content.Types());
  // Checked only after both registrations, when the engine's and the game's component types are
  // known.
  engine::CheckContent(content);
  return content;
}

App::App(engine::Content& content, engine::Preferences& preferences, const Options& options)
    : run(content, preferences, options.seed) {
  // Assigns the whole Device, so nothing that an earlier App set there carries over. OfflinePause
  // reads isNetworkReachable from it.
  engine::Shared<engine::Device>() = {.productName = "Formicary",
                                      .version = GAME_VERSION,
                                      .buildNumber = GAME_BUILD_NUMBER,
                                      .uniqueId = LoadDeviceId(options.saveDir),
                                      .isNetworkReachable = !options.isOffline,
                                      .openAddress = options.openAddress};
  engine::Shared<engine::Screen>().Resize(options.screenSize);
  services::LocalServices::Provide(options.saveDir).mediation.isConsentRegion = options.isConsentRegion;
  if (options.isDebug) {
    panelOptions = &engine::Shared<DebugOptions>();
    GDPRDialogTestController::Install();
    ShowFrameRate();
  }
  // Hooked up before the first load, so that Boot is covered too; MendSave returns at once in a
  // scene without a TutorialManager.
  engine::Scenes().OnBuilt.Add(engine::Owner::Nobody(), MendSave);
  engine::Scenes().Load("Boot");
}

}  // namespace game
