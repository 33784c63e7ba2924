/*
 * Copies the button's interactable flag to a bool of the animator: on waking, on being switched
 * on, and in an update that finds the flag changed since it was last sent.
 */
#include "game/widgets/button_interactable_animator_sync.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace game {

void ButtonInteractableAnimatorSync::Describe(engine::Fields& fields) {
  fields.Optional("animator", animator);
  fields.Optional("boolParameterName", boolParameterName);
}

void ButtonInteractableAnimatorSync::Wake() {
  button = Object().Get<engine::Button>();
  if (!button) {
    engine::LogError("Buttonコンポーネントが見つかりません: {}", Object().Path());
  } else if (!animator) {
    engine::LogError("Animatorが設定されていません: {}", Object().Path());
  } else {
    Sync();
  }
}

void ButtonInteractableAnimatorSync::Update() {
  if (button && button->IsInteractable() != previousInteractableState) Sync();
}

void ButtonInteractableAnimatorSync::Sync() {
  // SwitchedOn comes here whatever Wake found, so the handles are checked again.
  if (!button || !animator || boolParameterName.empty()) return;
  // Remembered as it is sent, so that Update stays quiet until the next change.
  previousInteractableState = button->IsInteractable();
  animator->SetBool(engine::Animator::Id(boolParameterName), previousInteractableState);
}

}  // namespace game
