#include "game/consent/gdpr_service.h"

#include <memory>
#include <optional>
#include <utility>

#include "game/consent/gdpr_dialog.h"
#include "game/consent/preference_helper.h"
#include "game/consent/preference_serializer.h"

namespace game::PombrelKit::GDPR {
namespace {

using Common::PreferenceHelper;
using Common::PreferenceSerializer;

constexpr std::string_view kStatusKey = "GDPRService.GDPRStatus";
constexpr std::string_view kIsCompleteKey = "GDPRService.IsComplete";

struct State {
  engine::Prefab<GDPRDialog> dialogTemplate{std::string("GDPR/GDPRDialog")};
  Handle<GDPRDialog> _gdprDialog;
};

}  // namespace

GDPRStatus GDPRService::Status() { return PreferenceSerializer::GetData(kStatusKey, GDPRStatus()); }

bool GDPRService::SetStatus(const GDPRStatus& status) { return PreferenceSerializer::SetData(kStatusKey, status); }

bool GDPRService::IsComplete() {
  // A lost record reads as both consents, which the player may never have given. So does one that the store failed to
  // keep: it would be lost at the next start, and until then it is not to be relied on.
  const bool isKept = engine::Prefs().IsSaved(kIsCompleteKey) && engine::Prefs().IsSaved(kStatusKey);
  return isKept && PreferenceHelper::GetBool(kIsCompleteKey, false) &&
         PreferenceSerializer::FindData<GDPRStatus>(kStatusKey).has_value();
}

void GDPRService::SetIsComplete(bool flag) { PreferenceHelper::SetBool(kIsCompleteKey, flag); }

void GDPRService::ShowDialogIfNeed(CloseHandler onClose) {
  const GDPRStatus status = Status();
  if (IsComplete() && status.IsAllGranted()) {
    if (onClose) onClose(status);
    return;
  }
  GDPRDialog& dialog = GetOrCreateDialog();
  dialog.ShowDialog(GDPRDialog::kWelcomePrompt, status);
  if (onClose) dialog.OnCloseDialog.Add(&dialog, std::move(onClose));
}

engine::TaskOf<GDPRStatus> GDPRService::ShowDialogIfNeedAsync() {
  // Shared, because the dialog keeps the handler after this task has ended.
  const auto answer = std::make_shared<std::optional<GDPRStatus>>();
  ShowDialogIfNeed([answer](const GDPRStatus& status) {
    if (!answer->has_value()) *answer = status;
  });
  if (!answer->has_value()) co_await Until([&answer] { return answer->has_value(); });
  co_return answer->value();
}

void GDPRService::ShowPrivacyPolicy() { GetOrCreateDialog().ShowDialog(GDPRDialog::kSwitchesPrompt, Status()); }

void GDPRService::DeleteSaveData() {
  engine::Prefs().DeleteKey(kStatusKey);
  engine::Prefs().DeleteKey(kIsCompleteKey);
}

void GDPRService::SaveData() { engine::Prefs().Flush(); }

const engine::Prefab<GDPRDialog>& GDPRService::DialogTemplate() { return Shared<State>().dialogTemplate; }

GDPRDialog& GDPRService::GetOrCreateDialog() {
  Handle<GDPRDialog>& dialog = Shared<State>()._gdprDialog;
  if (!dialog) {
    dialog = &DialogTemplate().Instantiate();
    dialog->Object().SetActive(true);
    dialog->OnCloseDialog.Add(dialog, &OnCloseDialog);
    dialog->OnGdprBannerClick.Add(dialog, &OnBannerClick);
  }
  return *dialog;
}

void GDPRService::OnBannerClick() { Shared<State>()._gdprDialog->ShowDialog(GDPRDialog::kDetailsPrompt, Status()); }

void GDPRService::OnCloseDialog(const GDPRStatus& status) {
  SetIsComplete(SetStatus(status));
  SaveData();

  Handle<GDPRDialog>& dialog = Shared<State>()._gdprDialog;
  if (status.IsAllGranted()) {
    // Forgotten now: it lives to the end of the frame, and must not be shown again meanwhile.
    std::exchange(dialog, nullptr)->Destroy();
  } else {
    dialog->ShowGdprBanner();
  }
}

}  // namespace game::PombrelKit::GDPR
