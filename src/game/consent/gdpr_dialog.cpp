/*
 * Leads the player through the consent prompts and edits a private copy of the record on the way.
 * Describe reads the policy addresses and scene objects, Wake hides everything, wires the controls
 * and builds one link per address, and ShowDialog loads a record and opens a prompt. From then on
 * the buttons move between prompts and the switches write to `_gdprStatus`. The result leaves only
 * through OnCloseDialog, which HideDialogWithEvent raises and a plain HideDialog does not.
 */
#include "game/consent/gdpr_dialog.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/content/content.h"
#include "engine/core/device.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/consent/ui_toggle.h"

namespace game::PombrelKit::GDPR {
namespace {

constexpr float kLinkFontSize = 33;
constexpr engine::Color kLinkColor{37 / 255.0F, 37 / 255.0F, 166 / 255.0F};
const Vec2 kLinkSize{2000, 40};

/// Any other kind of address could make the device run a program or show a local file.
bool IsWebAddress(std::string_view address) {
  const auto follows = [address](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
  // Takes an unsigned char because std::iscntrl is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  const auto isBlankOrControl = [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; };
  return (follows("http://") || follows("https://")) && std::none_of(address.begin(), address.end(), isBlankOrControl);
}

void OpenLink(const std::string& address) {
  const engine::Device& device = Shared<engine::Device>();
  if (device.openAddress && IsWebAddress(address)) device.openAddress(address);
}

}  // namespace

void GDPRDialog::Describe(engine::Fields& fields) {
  engine::Node textFile;
  fields.Required("privacyUrl", textFile);
  // The field holds a file name, and `_privacyUrl` receives that file's text, which Wake splits
  // into addresses.
  _privacyUrl = Shared<engine::Content>().Text("texts/" + textFile.Text(), textFile);

  fields.Required("canvas", _canvas);
  fields.Required("dialog", _dialog);
  fields.Required("banner", _banner);
  fields.Required("prompt1", _prompt1);
  fields.Required("prompt1Ok", _prompt1Ok);
  fields.Required("prompt1Next", _prompt1Next);
  fields.Required("prompt2", _prompt2);
  fields.Required("prompt2Ok", _prompt2Ok);
  fields.Required("prompt2Next", _prompt2Next);
  fields.Required("prompt3", _prompt3);
  fields.Required("prompt3Ok", _prompt3Ok);
  fields.Required("prompt3Back", _prompt3Back);
  fields.Required("prompt3ToggleAds", _prompt3ToggleAds);
  fields.Required("prompt3ToggleAnalytics", _prompt3ToggleAnalytics);
  fields.Required("prompt4", _prompt4);
  fields.Required("prompt4Ok", _prompt4Ok);
  fields.Required("prompt4Back", _prompt4Back);
  fields.Required("gdprBanner", _gdprBanner);
  fields.Required("privacyParent", _privacyParent);
}

void GDPRDialog::Wake() {
  for (const std::string_view line : engine::Split(_privacyUrl, '\n')) _privacyPolicyUrls.emplace_back(line);
  HideDialog();
  WireControls();
  for (const std::string& address : _privacyPolicyUrls) CreateLink(address);
}

void GDPRDialog::ShowDialog(int prompt, const GDPRStatus& gdprStatus) {
  _gdprStatus = gdprStatus;
  _prompt3ToggleAds->SetToggle(_gdprStatus.AdConsentGranted);
  _prompt3ToggleAnalytics->SetToggle(_gdprStatus.AnalyticsConsentGranted);
  // Needed besides ShowPrompt, which switches prompts but leaves the canvas and panel alone and so
  // cannot open a hidden dialog.
  Show(true, false);
  ShowPrompt(prompt);
}

void GDPRDialog::ShowPrompt(int promptNo) {
  _prompt1->SetActive(promptNo == kWelcomePrompt);
  _prompt2->SetActive(promptNo == kDetailsPrompt);
  _prompt3->SetActive(promptNo == kSwitchesPrompt);
  _prompt4->SetActive(promptNo == kConfirmPrompt);
  _banner->SetActive(false);
}

void GDPRDialog::HideDialogWithEvent() {
  HideDialog();
  // A copy, since a handler may show the dialog again with another record.
  OnCloseDialog(GDPRStatus(_gdprStatus));
}

void GDPRDialog::Show(bool isPanelShown, bool isBannerShown) {
  // The banner can show without the panel, so the canvas goes off only when both are hidden.
  _canvas->SetActive(isPanelShown || isBannerShown);
  _dialog->SetActive(isPanelShown);
  _banner->SetActive(isBannerShown);
}

// Next leads from prompt 1 to 2 to 3, and Back from 3 to 2 and from 4 to 3. Prompt 4 is reached
// only through ConfirmSwitches.
void GDPRDialog::WireControls() {
  _prompt1Ok->OnClick.Add(this, [this] { AcceptAll(); });
  _prompt1Next->OnClick.Add(this, [this] { ShowPrompt(kDetailsPrompt); });
  _prompt2Ok->OnClick.Add(this, [this] { AcceptAll(); });
  _prompt2Next->OnClick.Add(this, [this] { ShowPrompt(kSwitchesPrompt); });
  _prompt3ToggleAds->OnChanged = [this](bool isOn) { _gdprStatus.AdConsentGranted = isOn; };
  _prompt3ToggleAnalytics->OnChanged = [this](bool isOn) { _gdprStatus.AnalyticsConsentGranted = isOn; };
  _prompt3Ok->OnClick.Add(this, [this] { ConfirmSwitches(); });
  _prompt3Back->OnClick.Add(this, [this] { ShowPrompt(kDetailsPrompt); });
  _prompt4Ok->OnClick.Add(this, [this] { HideDialogWithEvent(); });
  _prompt4Back->OnClick.Add(this, [this] { ShowPrompt(kSwitchesPrompt); });
  // The banner only raises an event here; opening the dialog again is left to whoever listens.
  _gdprBanner->OnClick.Add(this, [this] { OnGdprBannerClick(); });
}

void GDPRDialog::AcceptAll() {
  // Replaces whatever the switches were set to, as when the player goes back from prompt 3 to 2
  // and accepts there.
  _gdprStatus = {.AdConsentGranted = true, .AnalyticsConsentGranted = true};
  HideDialogWithEvent();
}

void GDPRDialog::ConfirmSwitches() {
  // Withholding a consent takes a second confirmation: with ads on and analytics off, prompt 4
  // opens, and the record goes out only after its OK.
  if (_gdprStatus.IsAllGranted()) {
    HideDialogWithEvent();
  } else {
    ShowPrompt(kConfirmPrompt);
  }
}

void GDPRDialog::CreateLink(const std::string& address) {
  SceneObject& link = Scenes().Create(address, _privacyParent);
  link.Add<engine::UiRect>().SetSizeDelta(kLinkSize);

  auto& label = link.Add<engine::Label>();
  label.SetText(address);
  label.SetFontSize(kLinkFontSize);
  label.SetColor(kLinkColor);
  // The address is read from the label at the click, so the link opens the text it shows at that
  // moment.
  link.Add<engine::Button>().OnClick.Add(&label, [&label] { OpenLink(label.Text()); });
}

}  // namespace game::PombrelKit::GDPR
