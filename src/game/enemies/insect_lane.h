#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace game {

/// Shows an insect's body a little off its true place, in the lane that the fewest others use, so that several in one
/// spot can be told apart. The body keeps its lane for as long as it is switched on.
class InsectLane final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SwitchedOn() override;
  void SwitchedOff() override;
  void LateUpdate() override;

 private:
  /// From the parent: x is along its facing, y and z are the world's.
  std::vector<Vec3> lanes;
  std::size_t lane = 0;
};

}  // namespace game
