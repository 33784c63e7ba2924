#pragma once

#include "engine/animation/animator.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace game {

/// The window behind the gear button: switches for sound and vibration, which are saved as the game-wide mute flags,
/// and, for users in the consent region, a button that reopens the consent screen.
class SettingsDialog final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void Wake() override;

  static bool IsActiveAudio();
  void SetActiveAudio(bool flag);
  static bool IsActiveHaptic();
  void SetActiveHaptic(bool flag);

  /// Applies the saved settings again, and puts the switches in their positions.
  void UpdateAnimators();
  /// Shows or hides the dialog's own object, gear button and all.
  void ActiveToggle() { Object().SetActive(!Object().IsActiveSelf()); }

 private:
  static constexpr auto IsActive = engine::Animator::Id("IsActive");

  void ToggleWindow();

  Handle<SceneObject> settingWindow;
  Handle<engine::Button> interactButton;
  Handle<engine::Button> privacySettingsButton;
  Handle<SceneObject> soundsObject;
  Handle<engine::Button> soundButton;
  Handle<engine::Button> hapticButton;
  Handle<engine::Animator> soundButtonAnimator;
  Handle<engine::Animator> hapticButtonAnimator;
};

}  // namespace game
