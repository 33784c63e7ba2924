#pragma once

#include "engine/scene/component.h"

namespace engine {

class SceneObject;

/// Lifts what is drawn on its object and below it over all the rest of the world, the canvases that float in the
/// world included, so that the one figure the player steers is never hidden. Only the screen's canvases cover it.
/// The host finds it in `Roster<Foreground>`; within the foreground the usual order holds.
class Foreground final : public Component {
 public:
  void SwitchedOn() override;
  void SwitchedOff() override;

  /// Whether `object` is that of a switched-on foreground, or lies below one.
  static bool Holds(const SceneObject& object);
};

}  // namespace engine
