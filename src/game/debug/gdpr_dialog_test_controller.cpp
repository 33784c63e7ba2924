/*
 * Polls four keys and calls the matching consent function. Install() makes an object that outlives
 * scene loads, and its Update() starts a fresh key check each frame.
 */
#include "game/debug/gdpr_dialog_test_controller.h"

#include "engine/input/input.h"
#include "game/consent/gdpr_service.h"
#include "game/foundation/prelude.h"

namespace game {
namespace {

using PombrelKit::GDPR::GDPRService;

bool IsKeyDown(char key) { return Shared<engine::Input>().IsKeyDown(key); }

}  // namespace

void GDPRDialogTestController::Install() {
  SceneObject& object = Scenes().Create({});
  object.KeepAcrossLoads();
  object.Add<GDPRDialogTestController>().Reset();
}

void GDPRDialogTestController::Update() { StartTask(this, CheckKeysAsync()); }

void GDPRDialogTestController::Reset() { Object().SetName("GDPRDialogTestController"); }

Task GDPRDialogTestController::CheckKeysAsync() {
  // After A, the checks below run only once the awaited call is done, and they read the keys as
  // they are then.
  if (IsKeyDown('a')) co_await GDPRService::ShowDialogIfNeedAsync();
  if (IsKeyDown('s')) GDPRService::ShowDialogIfNeed(nullptr);
  if (IsKeyDown('d')) GDPRService::DeleteSaveData();
  if (IsKeyDown('p')) GDPRService::ShowPrivacyPolicy();
}

}  // namespace game
