#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace game {

/// Keys that try out the consent kit: A asks and awaits the answer, S asks, D deletes the stored answer, and P opens
/// the privacy switches.
class GDPRDialogTestController final : public engine::Component {
 public:
  /// Puts one on an object of its own, for the rest of the run.
  static void Install();

  void Update() override;

  /// Names the object after the component.
  void Reset();

 private:
  static engine::Task CheckKeysAsync();
};

}  // namespace game
