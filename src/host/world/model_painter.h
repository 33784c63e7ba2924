#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/model.h"

namespace engine {
class Animator;
}

namespace host {

class StampList;

/// A model at a place in the world.
struct Figure {
  const engine::Model* model = nullptr;
  engine::Mat4 matrix{1};
  const engine::Animator* animator = nullptr;
  std::span<const engine::Model::Slot> slots;  ///< Replace the model's own, unless empty.
  engine::Color tint;
};

/// Flattens models onto the picture plane, each shape over those that lie behind it.
class ModelPainter {
 public:
  void Paint(const Figure& figure, StampList& stamps);
  static void PaintShadow(const Figure& figure, StampList& stamps);

 private:
  struct PosedPart {
    engine::Mat4 matrix;
    float scale = 0;  ///< Of widths; 0 for a part that is not shown.
  };

  struct SortedShape {
    int depth = 0;
    std::size_t index = 0;
    auto operator<=>(const SortedShape&) const = default;
  };

  void Pose(const Figure& figure);
  void Sort(const engine::Model& model);
  void PaintShape(const engine::Model::Shape& shape, engine::Color color, StampList& stamps);

  // Kept between calls for their capacity.
  std::vector<PosedPart> parts;
  std::vector<SortedShape> order;
  std::vector<engine::Vec2> points;
};

}  // namespace host
