#pragma once

#include "engine/scene/component.h"

namespace game {

class ArrowManager;

/// Lays the tutorial marker's ring on the ring of the zone it points at, its line just within that ring, so that the
/// ring the tutorial lights is the one that takes the player ant in: an ant drawn on the gold line is on the zone. A
/// target without a zone ring, such as an insect or the upgrade pad, gets no ring: the marker's arrow shows it. It is
/// dimmed with the zone's own ring, while the ant as it is loaded, or standing on it untaken, would not be taken in.
///
///     MarkerRing: {arrows: /Guide, ring: Ring}    the ring's model is one unit across at a local scale of 1
class MarkerRing final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void LateUpdate() override;

 private:
  engine::Handle<ArrowManager> arrows;
  engine::Handle<engine::SceneObject> ring;
  /// How far the middle of the marker's line lies within the zone's ring: half the line's width.
  float inside = 0.02F;
};

}  // namespace game
