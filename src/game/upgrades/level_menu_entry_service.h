#pragma once

#include "game/foundation/prelude.h"

namespace game {

class AntsManager;
class LevelMenu;

/// The pad that opens the upgrade menu when the player ant steps on it, and afterwards has what was bought applied.
class LevelMenuEntryService final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void TriggerEnter(SceneObject& other) override;

  /// When it is cancelled the ants stay as they are.
  Task ShowMenuAsync();

  /// Switches the pad on, and lets it grow from nothing.
  void ToActive();

  Handle<SceneObject> TutorialPoint() const { return tutorialPoint; }

 private:
  Handle<LevelMenu> levelMenu;
  Handle<AntsManager> antsManager;
  Handle<SceneObject> tutorialPoint;
};

}  // namespace game
