#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace game {

class AdsAmazonPublisherServicesModule;

/// The start-up scene: starts attribution, analytics and header bidding, has the adverts loaded, and goes on to the
/// game after at least a second. A service that never answers keeps it waiting, with its name on the label.
class Startup final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void FirstFrame() override { StartTask(this, LoadAsync()); }

  Task LoadAsync();

 private:
  Handle<engine::Label> initMessage;
  Handle<AdsAmazonPublisherServicesModule> apsModule;
};

}  // namespace game
