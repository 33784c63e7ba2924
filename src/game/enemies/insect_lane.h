#pragma once

#include <optional>
#include <vector>

#include "game/foundation/prelude.h"

namespace game {

/// Shows an insect's body a little off its true place, so that several in one spot can be told apart: in the lane
/// that the fewest others use, which sets how near it is drawn, and pushed along the ground away from the bodies
/// that stand within `room` of it, so that those in one spot stand `room` apart. The body keeps its lane for as long
/// as it is switched on, and glides to where the others push it.
class InsectLane final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SwitchedOn() override;
  void SwitchedOff() override;
  void LateUpdate() override;

 private:
  /// How far along the ground the others push it now.
  float Push() const;

  /// From the parent: x is along its facing, y and z are the world's.
  std::vector<Vec3> lanes;
  std::size_t lane = 0;
  float room = 0;
  /// Along the world's x; none until its first frame, which it takes at once.
  std::optional<float> spread;
};

}  // namespace game
