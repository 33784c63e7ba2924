#pragma once

#include <string>
#include <vector>

#include "game/consent/gdpr_status.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace game::PombrelKit::GDPR {

class UIToggle;

/// The consent dialog: four prompts that edit a record, links to the privacy policies, and a banner that asks for the
/// dialog again. It stores nothing itself; GDPRService makes it and hears its events.
class GDPRDialog final : public engine::Component {
 public:
  static constexpr int kWelcomePrompt = 1;
  static constexpr int kDetailsPrompt = 2;
  static constexpr int kSwitchesPrompt = 3;
  static constexpr int kConfirmPrompt = 4;

  void Describe(engine::Fields& fields) override;
  void Wake() override;

  void ShowDialog(int prompt, const GDPRStatus& gdprStatus);
  /// A number that names no prompt hides all four.
  void ShowPrompt(int promptNo);
  void HideDialog() { Show(false, false); }
  void HideDialogWithEvent();
  void ShowGdprBanner() { Show(false, true); }
  void HideGdprBanner() { Show(false, false); }
  void Destroy() { Object().Destroy(); }

  Event<> OnGdprBannerClick;
  /// Carries the edited record.
  Event<const GDPRStatus&> OnCloseDialog;

 private:
  void Show(bool isPanelShown, bool isBannerShown);
  void WireControls();
  void AcceptAll();
  void ConfirmSwitches();
  void CreateLink(const std::string& address);

  std::vector<std::string> _privacyPolicyUrls;
  /// One address to a line. Content names it by its file in `content/texts/`.
  std::string _privacyUrl;
  Handle<SceneObject> _canvas;
  Handle<SceneObject> _dialog;
  Handle<SceneObject> _banner;
  Handle<SceneObject> _prompt1;
  Handle<engine::Button> _prompt1Ok;
  Handle<engine::Button> _prompt1Next;
  Handle<SceneObject> _prompt2;
  Handle<engine::Button> _prompt2Ok;
  Handle<engine::Button> _prompt2Next;
  Handle<SceneObject> _prompt3;
  Handle<engine::Button> _prompt3Ok;
  Handle<engine::Button> _prompt3Back;
  Handle<UIToggle> _prompt3ToggleAds;
  Handle<UIToggle> _prompt3ToggleAnalytics;
  Handle<SceneObject> _prompt4;
  Handle<engine::Button> _prompt4Ok;
  Handle<engine::Button> _prompt4Back;
  Handle<engine::Button> _gdprBanner;
  Handle<SceneObject> _privacyParent;
  GDPRStatus _gdprStatus;
};

}  // namespace game::PombrelKit::GDPR
