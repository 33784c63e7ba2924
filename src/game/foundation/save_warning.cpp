/*
 * Compares the preferences' failing flag with the warning object each frame, and switches the
 * object only when they differ.
 */
#include "game/foundation/save_warning.h"

#include "engine/prefs/prefs.h"

namespace game {

void SaveWarning::Describe(engine::Fields& fields) { fields.Required("warning", warning); }

void SaveWarning::Update() {
  const bool isFailing = engine::Prefs().IsFailing();
  if (warning->IsActiveSelf() != isFailing) warning->SetActive(isFailing);
}

}  // namespace game
