#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// The alert that announces a wave.
class EmergencyManager final : public engine::Component, public engine::SceneSingleton<EmergencyManager> {
 public:
  void Describe(engine::Fields& fields) override;

  /// Sounds the alert, which stays up until `Hide`.
  void Show(bool isBossLevel);
  void Hide();
  /// How many seconds the alert shows before the enemies appear.
  float EmergencyDuration() const { return emergencyDuration; }

 private:
  float emergencyDuration = 3;
  Handle<SceneObject> emergencyUI;
  /// Shown together with the banner when a boss is coming.
  Handle<SceneObject> isBossUI;
};

}  // namespace game
