/*
 * Shows the consent question in one of two states, without a close button until it is answered or
 * closable with the current choice on view, and reports an answer through `OnChosen`.
 */
#include "services/local/consent_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

namespace services {

void ConsentScreen::Describe(engine::Fields& fields) {
  LocalScreen::Describe(fields);
  fields.Required("whenGiven", whenGiven);
  fields.Required("whenWithheld", whenWithheld);
  fields.Required("allowButton", allowButton);
  fields.Required("declineButton", declineButton);
}

void ConsentScreen::Expose(engine::Actions& actions) {
  actions.AddWith<bool>("Choose", [this](bool isGiven) {
    // Listeners hear the answer before the screen is told to close.
    OnChosen(isGiven);
    Close();
  });
}

void ConsentScreen::Ask() {
  SetClosable(false);
  // There is no answer yet, so neither object may show, whatever an earlier `ShowChoice` left
  // active.
  whenGiven->SetActive(false);
  whenWithheld->SetActive(false);
}

void ConsentScreen::ShowChoice(bool isGiven) {
  SetClosable(true);
  whenGiven->SetActive(isGiven);
  whenWithheld->SetActive(!isGiven);
}

engine::Vec2 ConsentScreen::AnswerPixel(bool isGiven) const {
  const engine::Button& button = isGiven ? *allowButton : *declineButton;
  return button.Object().Get<engine::UiRect>()->ScreenRect().Center();
}

}  // namespace services
