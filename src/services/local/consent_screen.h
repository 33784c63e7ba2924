#pragma once

#include "services/local/local_screen.h"

namespace services {

/// Asks whether the user consents to personalised adverts. Asked at the first start, it has no close button and waits
/// for an answer; opened again, it shows the current choice, and closing it changes nothing.
class ConsentScreen final : public LocalScreen {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;

  /// For a user who has not answered yet.
  void Ask();
  void ShowChoice(bool isGiven);

  /// The middle of the button that gives that answer, in pixels.
  engine::Vec2 AnswerPixel(bool isGiven) const;

  engine::Event<bool> OnChosen;

 private:
  engine::Handle<engine::SceneObject> whenGiven;
  engine::Handle<engine::SceneObject> whenWithheld;
  engine::Handle<engine::Button> allowButton;
  engine::Handle<engine::Button> declineButton;
};

}  // namespace services
