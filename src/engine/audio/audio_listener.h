#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ear. While none is switched on, nothing is heard.
class AudioListener final : public Component {
 public:
  /// The one switched on last, or none.
  static const AudioListener* Current();

  void SwitchedOn() override;
  void SwitchedOff() override;

  /// How loud a sound made at `point` is in the left and the right ear, from 0 to 1. Height is left out, so that
  /// what is on the screen is near, however far away the camera is.
  Vec2 Loudness(Vec3 point) const;
};

}  // namespace engine
