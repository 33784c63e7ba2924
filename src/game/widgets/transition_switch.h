#pragma once

#include <optional>

#include "game/foundation/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class UITransition;

/// Stands in for a dialog or a banner that the rules switch on and off. What is switched off cannot move, so the rules
/// get this bare object, and it plays `Show` and `Hide` on a `view` beside it. The view is authored inactive, with a
/// UITransition and a CanvasGroup.
///
/// A hiding view takes no touches. Transitions stand still while the game is paused, so a pause takes the view
/// straight to where it was going.
class TransitionSwitch final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Import() override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  SceneObject& View() const;

 private:
  Task ShowAsync();
  Task HideAsync();
  /// Runs `task` in place of the one under way.
  void Begin(Task task);

  Handle<UITransition> view;
  /// Run each time it is switched on, and off, paused or not.
  AuthoredEvent onShow;
  AuthoredEvent onHide;
  Handle<engine::CanvasGroup> group;
  std::optional<engine::CancelSource> underWay;
};

}  // namespace game
