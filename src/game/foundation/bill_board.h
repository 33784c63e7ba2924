#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Keeps its object's rotation in the world fixed, whatever its parent does.
class BillBoard final : public engine::Component {
 public:
  void Update() override { Object().SetRotation(engine::kNoRotation); }
};

}  // namespace game
