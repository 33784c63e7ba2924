/*
 * Counts the seconds without a network and, past a short tolerance, shows a dialog and switches
 * input off; the dialog's button undoes both.
 */
#include "game/ads/offline_pause.h"

#include "engine/core/device.h"
#include "engine/ui/button.h"
#include "game/foundation/input_manager.h"

namespace game {
namespace {

constexpr float kToleratedSeconds = 2;

}  // namespace

void OfflinePause::Describe(engine::Fields& fields) {
  fields.Required("errorDialog", errorDialog);
  fields.Required("closeButton", closeButton);
}

void OfflinePause::Wake() {
  closeButton->OnClick.Add(this, [this] { CloseDialog(); });
}

void OfflinePause::Update() {
  // One frame with a network clears the count, but CloseDialog does not, so closing while offline
  // lets the next Update block again.
  errorTimer = Shared<engine::Device>().isNetworkReachable ? 0 : errorTimer + Time().Step();
  if (errorTimer > kToleratedSeconds) SetBlocking(true);
}

void OfflinePause::SetBlocking(bool flag) {
  if (const auto input = InputManager::Main()) input->SetActive(!flag);
  errorDialog->SetActive(flag);
}

}  // namespace game
