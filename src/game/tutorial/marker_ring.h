#pragma once

#include "engine/scene/component.h"

namespace game {

class ArrowManager;

/// Lays the tutorial marker's ring on the ring of the zone it points at, just outside that ring's line, so that the
/// ring the tutorial lights is the one that takes the player ant in. A target without a zone ring, such as an insect
/// or the upgrade pad, gets no ring: the marker's arrow shows it.
///
///     MarkerRing: {arrows: /Guide, ring: Ring}    the ring's model is one unit across at a local scale of 1
class MarkerRing final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void LateUpdate() override;

 private:
  engine::Handle<ArrowManager> arrows;
  engine::Handle<engine::SceneObject> ring;
  /// How far the middle of the marker's line lies outside the zone's ring.
  float outside = 0.03F;
};

}  // namespace game
