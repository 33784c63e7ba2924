#pragma once

#include "engine/scene/component.h"

namespace game {

/// Tells the player what to do when its ant stands on a ring that did not take it in: a zone tests its rule only as
/// the ant comes on, so an ant loaded on the ring, as at the door after digging beside it, must step off and back on.
/// The hint shows while any ring is dimmed for that reason, and goes once the ant steps off.
///
///     StepHint: {hint: Floating/StepHint}
class StepHint final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void LateUpdate() override;

 private:
  engine::Handle<engine::SceneObject> hint;
};

}  // namespace game
