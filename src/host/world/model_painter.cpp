/*
 * Turns a figure into flat stamps: it works out a matrix for each part, orders the shapes from
 * back to front, and stamps each as an oval, dome, line, polygon or ring. `Paint` has to run
 * `Pose`, `Sort` and `PaintShape` in that order, since each reads what the earlier ones left in
 * `parts` and `order`. `PaintShadow` needs no pose, only the figure's matrix, its tint and the
 * model's shadow size.
 */
#include "host/world/model_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "host/world/stamp_list.h"

namespace host {
namespace {

using engine::Color;
using engine::Flat;
using engine::Mat4;
using engine::Model;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kOutlineWidth = 0.02F;
/// Below this scale an outline shrinks with its shape, which would otherwise end as a dark dot.
constexpr float kFullOutlineScale = 0.5F;
constexpr float kLeastScale = 0.02F;
/// Depths closer than this are equal, so that rounding errors never swap two shapes.
constexpr float kDepthStep = 0.001F;

constexpr Color kShadowColor{0.2F, 0.1F, 0.04F, 0.34F};
constexpr float kShadowSoftness = 0.6F;
const Vec2 kShadowOffset{0.1F, -0.2F};  ///< As a share of its width.

float MeanScale(const Mat4& matrix) {
  return (glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1])) + glm::length(Vec3(matrix[2]))) / 3;
}

// The flattened z axis gives the direction of the cut and the height of the ball: a height of 2
// with a cut of 0.25 puts the cut at 2 * (1 - 0.5) = 1. An axis that flattens to a point has no
// direction to divide by, so that ball is painted whole.
void PaintBall(const Mat4& matrix, float cut, const host::Paint& paint, StampList& stamps) {
  const Vec2 top = Flat(Vec3(matrix[2]));
  const float height = glm::length(top);
  if (cut > 0 && height > 0) {
    stamps.AddDome(Oval::Of(matrix), -top / height, height * (1 - 2 * cut), paint);
  } else {
    stamps.AddOval(Oval::Of(matrix), paint);
  }
}

}  // namespace

void ModelPainter::Paint(const Figure& figure, StampList& stamps) {
  const Model& model = *figure.model;
  Pose(figure);
  Sort(model);
  // Replacement slots are indexed by the same numbers, so they must reach as far as the highest
  // slot that a shape uses.
  const std::span<const Model::Slot> slots = figure.slots.empty() ? model.slots : figure.slots;
  for (const SortedShape& sorted : order) {
    const Model::Shape& shape = model.shapes[sorted.index];
    PaintShape(shape, Color::FromVec4(slots[shape.slot].color.ToVec4() * figure.tint.ToVec4()), stamps);
  }
}

void ModelPainter::PaintShadow(const Figure& figure, StampList& stamps) {
  if (figure.model->shadow == Vec3(0)) return;
  Oval oval = Oval::Of(figure.matrix * engine::Compose({}, engine::kNoRotation, figure.model->shadow / 2.0F));
  // The shadow of something seen from the side is a sliver, which stays under its feet.
  oval.center += kShadowOffset * oval.radii.y;
  Color color = kShadowColor;
  color.a *= figure.tint.a;
  stamps.AddOval(oval, {.color = color, .soft = kShadowSoftness});
}

// A parent must come before its children in the model, because a child reads its parent's entry
// while the list still grows. The first part stands for the whole figure: it takes the figure's
// matrix, and no pose from the animator.
void ModelPainter::Pose(const Figure& figure) {
  parts.clear();
  for (const Model::Part& part : figure.model->parts) {
    const bool isWhole = parts.empty();
    engine::PartPose pose{.shown = !part.hidden};
    if (figure.animator && !isWhole) pose = figure.animator->SamplePart(part.id, !part.hidden);

    Mat4 local = part.rest * engine::Compose({}, engine::FromEuler(pose.rotation), pose.scale);
    // Replaces the translation, so that only the rotation and scale of `rest` count.
    local[3] = Vec4(pose.position, 1);
    Mat4 matrix = (isWhole ? figure.matrix : parts[part.parent].matrix) * part.place * local;
    if (part.upright) matrix = engine::Compose(matrix[3], engine::kNoRotation, Vec3(MeanScale(matrix)));
    // A scale of 0 passes down, so hiding a part also hides what is attached to it.
    const bool isShown = pose.shown && (isWhole || parts[part.parent].scale > 0);
    parts.push_back({matrix, isShown ? MeanScale(matrix) : 0});
  }
}

void ModelPainter::Sort(const Model& model) {
  order.clear();
  for (std::size_t index = 0; index < model.shapes.size(); ++index) {
    const Model::Shape& shape = model.shapes[index];
    const PosedPart& part = parts[shape.part];
    // Skips the parts that are not shown too, as their scale is 0.
    if (part.scale < kLeastScale) continue;
    const float depth = (part.matrix * shape.placement[3]).y - shape.behind * part.scale;
    // Depths of 0.0098 and 0.0104 both round to 10, and then the order within the model decides.
    order.push_back({static_cast<int>(std::lround(depth / kDepthStep)), index});
  }
  std::sort(order.begin(), order.end());
}

void ModelPainter::PaintShape(const Model::Shape& shape, Color color, StampList& stamps) {
  const auto& [matrix, scale] = parts[shape.part];
  // At a scale of 0.25 the outline has half its width, and from 0.5 upward its full width.
  const host::Paint paint{.color = color,
                          .outline = shape.finish.outline * kOutlineWidth * std::min(scale / kFullOutlineScale, 1.0F),
                          .shade = shape.finish.shade,
                          .gloss = shape.finish.gloss,
                          .soft = shape.finish.soft};
  // Only limbs and plates use these points, which skip the shape's placement; balls and rings use
  // the placement instead.
  points.clear();
  for (const Vec3& point : shape.points) points.push_back(Flat(Vec3(matrix * Vec4(point, 1))));

  switch (shape.kind) {
    case Model::Shape::Kind::Ball:
      PaintBall(matrix * shape.placement, shape.cut, paint, stamps);
      break;
    case Model::Shape::Kind::Limb:
      stamps.AddLine(points, shape.radius * scale, paint);
      break;
    case Model::Shape::Kind::Plate:
      stamps.AddPolygon(points, shape.radius.x * scale, paint);
      break;
    case Model::Shape::Kind::Ring: {
      // A large marking keeps the same pen as a small one.
      const Mat4 ring = matrix * shape.placement;
      stamps.AddRing(Oval::Of(ring), shape.radius.x * std::min(scale, 1.0F), shape.dashes, Flat(Vec3(ring[0])), paint);
      break;
    }
  }
}

}  // namespace host
