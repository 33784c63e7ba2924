#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/content/prefab.h"
#include "game/consent/gdpr_status.h"

namespace game::PombrelKit::GDPR {

class GDPRDialog;

/// The consent kit's own flow: it asks with its dialog, stores the answer, and leaves a banner that reopens the dialog
/// while a consent is withheld. Start-up does not use it, since the mediation service asks for itself.
class GDPRService {
 public:
  using CloseHandler = std::function<void(const GDPRStatus&)>;

  /// The stored record; both consents when there is none that can be read.
  static GDPRStatus Status();
  /// Tells whether it was stored.
  static bool SetStatus(const GDPRStatus& status);

  /// The player has answered, the answer can still be read, and saving it has not failed.
  static bool IsComplete();
  static void SetIsComplete(bool flag);

  /// Calls `onClose` at once when the player has granted both consents. Otherwise it asks, and calls `onClose` at every
  /// close of that dialog, after the answer is stored. `onClose` may be empty.
  static void ShowDialogIfNeed(CloseHandler onClose);
  /// The same, ending with the first answer.
  static engine::TaskOf<GDPRStatus> ShowDialogIfNeedAsync();
  /// Opens the dialog at its two switches.
  static void ShowPrivacyPolicy();

  static void DeleteSaveData();
  static void SaveData();
  static bool IsAndroidOrEditor() { return true; }

  static const engine::Prefab<GDPRDialog>& DialogTemplate();

 private:
  static GDPRDialog& GetOrCreateDialog();
  static void OnBannerClick();
  static void OnCloseDialog(const GDPRStatus& status);
};

}  // namespace game::PombrelKit::GDPR
