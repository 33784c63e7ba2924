#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Spins its object about its own `axis` on game time, at a speed that a sine wave may swell and slacken.
class Rotate final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void FirstFrame() override;
  void LateUpdate() override;

 private:
  void Turn(Vec3 degrees);

  /// Both in degrees a second.
  float speed = 10;
  float sinWave = 0;
  /// The wave's phase, in radians.
  float initialSinWave = 0;
  /// Starts turned about y by a random angle, which `initial` then holds.
  bool initialRandom = false;
  float initial = 0;
  Vec3 axis{0, 1, 0};
};

}  // namespace game
