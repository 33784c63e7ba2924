#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// The boot scene: starts the advert service and goes on to the start-up scene once it is up, since only then is it
/// known whether the user is in the consent region.
class GDPR final : public engine::Component {
 public:
  static bool IsGDPRTarget();
  /// Reopens the mediation service's consent screen.
  static void ShowDynamic();

  void FirstFrame() override { StartTask(this, BootAsync()); }

  bool IsComplete() const { return isComplete; }

 private:
  Task BootAsync();

  bool isComplete = false;
};

}  // namespace game
