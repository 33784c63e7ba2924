#pragma once

#include "engine/ground/hollow_shape.h"
#include "engine/scene/component.h"

namespace engine {

/// One room or tunnel of the nest. The picture of the ground and the navigation mesh both come from every Hollow of
/// the scene, active or not. Its place in the world is fixed at load, whatever becomes of its object.
///
///     Hollow: {size: [4, 3], squareness: 0.3}                      a room, from an ellipse (0) to a rounded box (1)
///     Hollow: {points: [[0, 0], [1, -2], [0, -4]], radius: 0.45}   a tunnel
class Hollow final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;

  /// For a hollow that code lays out, while the scene's fields are being read: the mesh is baked right after.
  void Carve(HollowShape outline, bool isCovered);

  /// How far a point of the world's x-z plane lies outside the wall; negative inside.
  float Distance(Vec2 point) const { return shape.Distance(point); }
  Rect Bounds() const { return shape.Bounds(); }
  const HollowShape& Shape() const { return shape; }

  /// Soil hides a covered hollow. It can be walked all the same: only obstacles bar the way.
  bool IsCovered() const { return covered; }
  void Uncover() { covered = false; }

  /// An undrawn hollow, such as the strip along the surface, has no wall and is walkable to its very edge.
  bool IsDrawn() const { return drawn; }

 private:
  HollowShape shape;
  bool covered = false;
  bool drawn = true;
};

}  // namespace engine
