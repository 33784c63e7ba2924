#pragma once

#include "engine/scene/component.h"

namespace engine {

class NavSurface;
struct NavLayout;

/// Closes a circle of the mesh while it is switched on: no agent's centre comes within `radius`.
///
/// The circle is cut into the mesh at load, so it stays where it was authored when the object is moved, re-parented
/// or scaled, and an obstacle made later closes nothing.
class NavObstacle final : public Component {
 public:
  /// Before the agents, so that none is placed where an obstacle is about to close.
  static constexpr int kOrder = -20001;

  void Describe(Fields& fields) override;
  void SwitchedOn() override { SetClosed(true); }
  void SwitchedOff() override { SetClosed(false); }

  float Radius() const { return radius; }

  /// Adds the circle to the layout that `baker` is about to bake.
  void Join(NavSurface& baker, NavLayout& layout);

 private:
  void SetClosed(bool closed);

  float radius = 0;
  Handle<NavSurface> surface;
  int number = 0;
};

}  // namespace engine
