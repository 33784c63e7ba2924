#pragma once

#include "engine/scene/component.h"

namespace game {

class AIAntPack;

/// Shows a cover on a slot's bed while the slot has its ant, whether the ant is at home or away: a taken bed never
/// reads as one that waits for an egg. It stands on the slot, and changes only what is shown.
class BedCover final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override;

 private:
  engine::Handle<AIAntPack> pack;
  engine::Handle<engine::SceneObject> cover;
};

}  // namespace game
