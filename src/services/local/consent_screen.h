#pragma once

#include "services/local/local_screen.h"

namespace services {

/// Shows whether the user consents to personalised adverts, and lets them choose. Closing it changes nothing.
class ConsentScreen final : public LocalScreen {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;

  void ShowChoice(bool isGiven);

  engine::Event<bool> OnChosen;

 private:
  engine::Handle<engine::SceneObject> whenGiven;
  engine::Handle<engine::SceneObject> whenWithheld;
};

}  // namespace services
