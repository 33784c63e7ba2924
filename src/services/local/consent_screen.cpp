#include "services/local/consent_screen.h"

#include "engine/content/fields.h"

namespace services {

void ConsentScreen::Describe(engine::Fields& fields) {
  LocalScreen::Describe(fields);
  fields.Required("whenGiven", whenGiven);
  fields.Required("whenWithheld", whenWithheld);
}

void ConsentScreen::Expose(engine::Actions& actions) {
  actions.AddWith<bool>("Choose", [this](bool isGiven) {
    OnChosen(isGiven);
    Close();
  });
}

void ConsentScreen::ShowChoice(bool isGiven) {
  whenGiven->SetActive(isGiven);
  whenWithheld->SetActive(!isGiven);
}

}  // namespace services
