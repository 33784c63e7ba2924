#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// The banner that celebrates a beaten wave.
class CompleteManager final : public engine::Component, public engine::SceneSingleton<CompleteManager> {
 public:
  void Describe(engine::Fields& fields) override;

  /// Shows the banner for a while, and reports the wave as `level` + 1: the tutorial's fight is level 0.
  void Show(int level);
  void Hide() { completeUI->SetActive(false); }

 private:
  /// In seconds of real time.
  float completeDuration = 3;
  Handle<SceneObject> completeUI;
};

}  // namespace game
