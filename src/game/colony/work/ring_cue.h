#pragma once

#include <vector>

#include "engine/draw/material.h"
#include "engine/scene/component.h"

namespace game {

class Player;
class WorkSpace;

/// Dims a zone's marking while the player ant, loaded as it is, would not be taken in: a plug while its box is full,
/// the door while it carries no sand, a bed while it carries no egg. A zone tests its rule only as the ant comes onto
/// its ring, so the ring is dim too while the ant stands on it untaken, as it does when it came on empty and was
/// loaded there; stepping off and on again takes it in. So a ring that is lit is one where work starts.
/// It changes only how the marking looks; what is `litOnly` shows only while the ring is lit.
class RingCue final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void FirstFrame() override;
  void Update() override;

  void SwitchedOn() override;
  void SwitchedOff() override;

  bool IsLit() const { return isLit != 0; }
  /// The player ant has stood on the ring untaken long enough for the ring to dim, with a load that would be taken in
  /// as it came on.
  bool IsStoodOnUntaken() const { return passedOverSeconds >= kPassedOverSeconds; }

 private:
  /// How long the ant stands untaken on a ring before it dims.
  static constexpr float kPassedOverSeconds = 0.3F;

  void Light(bool flag);
  /// The player ant stands on the ring and the zone has not taken it in.
  bool IsPassedOver() const;

  engine::Handle<WorkSpace> zone;
  /// Found once: a scene without the player ant lights every ring.
  engine::Handle<Player> player;
  engine::Handle<engine::SceneObject> marking;
  std::vector<engine::Handle<engine::SceneObject>> litOnly;
  engine::Color dim{0.72F, 0.69F, 0.66F, 0.62F};
  /// Unknown until the first frame.
  int isLit = -1;
  float passedOverSeconds = 0;
};

}  // namespace game
