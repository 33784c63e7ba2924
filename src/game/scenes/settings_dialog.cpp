/*
 * Links the buttons of the settings window to the saved mute flags and the switch animators. A
 * press goes through a setter, which saves the flag, applies it and then tells the animator what
 * was saved. Opening or closing the window runs the same setters again, so that the switches match
 * the saved state.
 */
#include "game/scenes/settings_dialog.h"

#include "engine/ui/button.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/scenes/gdpr.h"

namespace game {
namespace {

void ShowPosition(engine::Animator& animator, bool isOn) { animator.Play(isOn ? "Switch_On" : "Switch_Off", 0); }

}  // namespace

void SettingsDialog::Describe(engine::Fields& fields) {
  fields.Required("settingWindow", settingWindow);
  fields.Required("interactButton", interactButton);
  fields.Required("privacySettingsButton", privacySettingsButton);
  fields.Required("soundsObject", soundsObject);
  fields.Required("soundButton", soundButton);
  fields.Required("hapticButton", hapticButton);
  fields.Required("soundButtonAnimator", soundButtonAnimator);
  fields.Required("hapticButtonAnimator", hapticButtonAnimator);
}

void SettingsDialog::Expose(engine::Actions& actions) {
  actions.Add("ActiveToggle", [this] { ActiveToggle(); });
}

void SettingsDialog::Wake() {
  // Without a sound manager the sound button gets no handler here, while the haptic button does
  // not depend on one.
  if (SoundManager::Main()) soundButton->OnClick.Add(this, [this] { SetActiveAudio(!IsActiveAudio()); });
  hapticButton->OnClick.Add(this, [this] { SetActiveHaptic(!IsActiveHaptic()); });
  settingWindow->SetActive(false);
  interactButton->OnClick.Add(this, [this] { ToggleWindow(); });
  privacySettingsButton->OnClick.Add(this, &GDPR::ShowDynamic);
  // The region is read once, on waking, and counts as outside until mediation is initialised, so
  // this must wake after that for the button to show.
  privacySettingsButton->Object().SetActive(GDPR::IsGDPRTarget());
  soundsObject->SetActive(true);
}

bool SettingsDialog::IsActiveAudio() { return DataManager::Main()->isMuteAudio->Value() == 0; }

void SettingsDialog::SetActiveAudio(bool flag) {
  // The flag stores muting, the reverse of the switch: on is saved as 0, off as 1.
  DataManager::Main()->isMuteAudio->SetValue(flag ? 0 : 1);
  if (const auto sound = SoundManager::Main()) sound->UpdateMute();
  soundButtonAnimator->SetBool(IsActive, IsActiveAudio());
}

bool SettingsDialog::IsActiveHaptic() { return DataManager::Main()->isMuteHaptic->Value() == 0; }

void SettingsDialog::SetActiveHaptic(bool flag) {
  DataManager::Main()->isMuteHaptic->SetValue(flag ? 0 : 1);
  hapticButtonAnimator->SetBool(IsActive, IsActiveHaptic());
}

void SettingsDialog::UpdateAnimators() {
  // Writing back the value just read keeps the setting as it is; the call is made for what the
  // setters do besides, updating the mute and the animator flags.
  SetActiveAudio(IsActiveAudio());
  SetActiveHaptic(IsActiveHaptic());
  ShowPosition(*soundButtonAnimator, IsActiveAudio());
  ShowPosition(*hapticButtonAnimator, IsActiveHaptic());
}

void SettingsDialog::ToggleWindow() {
  settingWindow->SetActive(!settingWindow->IsActiveSelf());
  UpdateAnimators();
}

}  // namespace game
