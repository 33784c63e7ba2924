#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A place for the main camera's eye. Of those that are switched on, the latest has the view.
/// Only its position counts: x and z are the middle of the picture, and y zooms (see `Viewpoint`).
class VirtualCamera final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  /// Seconds of game time that the eye takes to get here.
  float BlendTime() const { return blendTime; }

 private:
  float blendTime = 1;
};

}  // namespace engine
