/*
 * Turns ovals, rings, lines and polygons into stamps and drops those outside a view. Each stamp is
 * a quad in its own frame, given by an origin and a unit x axis, so the geometry in `first` and
 * `second` is stored relative to that frame. New stamps go at the end, because the order of the
 * list is the order of painting. The two culls differ: one is a cheap circle test while copying,
 * the other compares true bounds in place.
 */
#include "host/world/stamp_list.h"

#include <algorithm>
#include <cmath>

#include "host/world/view.h"

namespace host {
namespace {

using engine::Perpendicular;
using engine::Vec2;
using engine::Vec4;

// The value travels to the shader as a float in `finish.x`, so the order here must agree with
// stamp.frag.
enum class Kind { Oval, Stick, Triangle };

// The floor for radii, spans and reach, which keeps divisions by them finite.
constexpr float kTiny = 1e-4F;
constexpr float kDashShare = 0.5F;
/// How steep a polygon is lit at its farthest corner.
constexpr float kPolygonBulge = 0.8F;
/// The triangles of a polygon overlap by this much, or their smoothed edges would show as seams.
constexpr float kSeamOverlap = 0.007F;

Vec4 Finish(Kind kind, const Paint& paint) {
  return {static_cast<float>(kind), paint.outline, paint.shade, paint.gloss};
}

/// The unit direction of the longest side of a triangle, or x for one without sides.
Vec2 LongestSideOf(Vec2 a, Vec2 b, Vec2 c) {
  Vec2 longest = b - a;
  for (const Vec2& side : {c - b, a - c}) {
    // Squared lengths are enough to compare, and on a tie the earlier side stays.
    if (glm::dot(side, side) > glm::dot(longest, longest)) longest = side;
  }
  const float length = glm::length(longest);
  return length > kTiny ? longest / length : Vec2(1, 0);
}

/// Outlines a shape of several pieces as one: all the pieces with their outlines, then all again without.
template <class AddPieces>
void AddJoined(size_t pieceCount, Paint paint, AddPieces addPieces) {
  // In the first coat the outline of a later piece crosses the fill of an earlier one where they
  // meet. The second coat paints over those inner lines and leaves only the outer edge.
  addPieces(paint);
  if (pieceCount > 1 && paint.outline > 0) {
    paint.outline = 0;
    addPieces(paint);
  }
}

}  // namespace

engine::Rect BoundsOf(const Stamp& stamp, float pixel) {
  const Vec2 axis(stamp.frame.z, stamp.frame.w);
  const Vec2 middle = (Vec2(stamp.box.x, stamp.box.y) + Vec2(stamp.box.z, stamp.box.w)) / 2.0F;
  const Vec2 half = (Vec2(stamp.box.z, stamp.box.w) - Vec2(stamp.box.x, stamp.box.y)) / 2.0F + stamp.finish.y + pixel;
  const Vec2 center = Vec2(stamp.frame.x, stamp.frame.y) + axis * middle.x + Perpendicular(axis) * middle.y;
  // The half extents of a turned box: for an axis of (0.6, 0.8) and a half of (2, 1) the reach is
  // (2.0, 2.2).
  const Vec2 reach(std::abs(axis.x) * half.x + std::abs(axis.y) * half.y,
                   std::abs(axis.y) * half.x + std::abs(axis.x) * half.y);
  return engine::Rect::Around(center, reach);
}

Oval Oval::Of(const engine::Mat4& matrix) {
  // The axes are the eigenvectors of A times its transpose, where A is the x and z rows of the matrix.
  const engine::Vec3 rowX(matrix[0].x, matrix[1].x, matrix[2].x);
  const engine::Vec3 rowZ(matrix[0].z, matrix[1].z, matrix[2].z);
  // The eigenvalues are `mean` plus and minus `spread`, and the radii are their roots. Rows (3, 0,
  // 0) and (0, 0, 2) give a mean of 6.5 and a spread of 2.5, hence radii 3 and 2.
  const float mean = (glm::dot(rowX, rowX) + glm::dot(rowZ, rowZ)) / 2;
  const Vec2 skew(glm::dot(rowX, rowX) - mean, glm::dot(rowX, rowZ));
  const float spread = glm::length(skew);
  // `skew` turns twice as fast as the axis, hence the half.
  const float angle = std::atan2(skew.y, skew.x) / 2;
  // For a matrix that flattens the ball to a line, rounding can take the difference just below
  // zero, and its root would be NaN.
  return {.center = {matrix[3].x, matrix[3].z},
          .radii = {std::sqrt(mean + spread), std::sqrt(std::max(mean - spread, 0.0F))},
          .axis = engine::Heading(angle)};
}

// No point of an oval is farther from its centre than the sum of its radii, so nothing is cut off.
void StampList::AddOval(const Oval& oval, const Paint& paint) { AddDome(oval, {}, oval.radii.x + oval.radii.y, paint); }

void StampList::AddDome(const Oval& oval, Vec2 direction, float keep, const Paint& paint) {
  const Vec2 radii = glm::max(oval.radii, kTiny);
  stamps.push_back({.frame = {oval.center, oval.axis},
                    .box = {-radii, radii},
                    .first = {radii, 0, paint.soft},
                    .second = {engine::AlongAxis(direction, oval.axis), keep, 0},
                    .color = paint.color.ToVec4(),
                    .finish = Finish(Kind::Oval, paint)});
}

void StampList::AddRing(const Oval& oval, float radius, int dashes, Vec2 start, const Paint& paint) {
  if (dashes == 0) {
    AddOval(oval, paint);
    stamps.back().first.z = radius;
    // The edge reaches `radius` beyond the oval, so the quad has to grow with it.
    stamps.back().box += Vec4(-radius, -radius, radius, radius);
    return;
  }

  const Vec2 across = Perpendicular(oval.axis);
  // Only the direction of `start` counts, not its length.
  const float firstAngle = std::atan2(glm::dot(start, across), glm::dot(start, oval.axis));
  const auto pointAt = [&](float dash) {
    const float angle = firstAngle + 2 * engine::kPi * dash / static_cast<float>(dashes);
    return oval.center + oval.axis * oval.radii.x * std::cos(angle) + across * oval.radii.y * std::sin(angle);
  };
  for (int dash = 0; dash < dashes; ++dash) {
    const auto middle = static_cast<float>(dash);
    // Each dash is a straight stick centred on its step. With 4 dashes a step is 90 degrees, and
    // the first runs from -22.5 to 22.5.
    AddStick(pointAt(middle - kDashShare / 2), pointAt(middle + kDashShare / 2), Vec2(radius), paint);
  }
}

void StampList::AddStick(Vec2 from, Vec2 to, Vec2 radii, const Paint& paint) {
  const float span = std::max(glm::distance(from, to), kTiny);
  // Points that coincide have no direction, so the stick becomes a dot along x.
  const Vec2 axis = span > kTiny ? (to - from) / span : Vec2(1, 0);
  const float widest = std::max(radii.x, radii.y);
  stamps.push_back({.frame = {from, axis},
                    .box = {-widest, -widest, span + widest, widest},
                    .first = {span, glm::max(radii, kTiny), 0},
                    .color = paint.color.ToVec4(),
                    .finish = Finish(Kind::Stick, paint)});
}

void StampList::AddLine(std::span<const Vec2> points, Vec2 radii, const Paint& paint) {
  // This also keeps `pieceCount` from wrapping round or being zero in the division below.
  if (points.size() < 2) return;
  const size_t pieceCount = points.size() - 1;
  const auto radiusAt = [&](size_t point) {
    // The taper goes by the index of a point, not by distance: radii 4 to 1 over four points give
    // 4, 3, 2, 1. Neighbouring sticks share the radius where they meet.
    return glm::mix(radii.x, radii.y, static_cast<float>(point) / static_cast<float>(pieceCount));
  };
  AddJoined(pieceCount, paint, [&](const Paint& coat) {
    for (size_t i = 0; i < pieceCount; ++i) AddStick(points[i], points[i + 1], {radiusAt(i), radiusAt(i + 1)}, coat);
  });
}

void StampList::AddPolygon(std::span<const Vec2> corners, float rounding, const Paint& paint) {
  if (corners.size() < 3) return;
  Vec2 center;
  for (const Vec2& corner : corners) center += corner / static_cast<float>(corners.size());
  float reach = kTiny;
  for (const Vec2& corner : corners) reach = std::max(reach, glm::distance(corner, center) + rounding);
  // A lone triangle has no seams. The limit of `reach` keeps a tiny polygon from swelling by more
  // than its own size.
  if (corners.size() > 3) rounding = std::max(rounding, std::min(kSeamOverlap, reach));

  AddJoined(corners.size() - 2, paint, [&](const Paint& coat) {
    // A fan from the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (size_t i = 2; i < corners.size(); ++i) {
      Vec2 a = corners[0] - center;
      Vec2 b = corners[i - 1] - center;
      Vec2 c = corners[i] - center;
      if (glm::dot(Perpendicular(b - a), c - a) < 0) std::swap(b, c);  // The shader takes them anticlockwise.
      // The quad lies along the longest side, where it holds the least beside the triangle.
      const Vec2 axis = LongestSideOf(a, b, c);
      a = engine::AlongAxis(a, axis);
      b = engine::AlongAxis(b, axis);
      c = engine::AlongAxis(c, axis);
      // All the triangles share the polygon's centre as origin and the same `reach`, so they are
      // lit as one surface.
      stamps.push_back({.frame = {center, axis},
                        .box = {glm::min(a, glm::min(b, c)) - rounding, glm::max(a, glm::max(b, c)) + rounding},
                        .first = {a, b},
                        .second = {c, rounding, kPolygonBulge / reach},
                        .color = coat.color.ToVec4(),
                        .finish = Finish(Kind::Triangle, coat)});
    }
  });
}

void StampList::AddVisible(const StampList& other, const View& view) {
  for (const Stamp& stamp : other.stamps) {
    const Vec2 extent = glm::max(glm::abs(Vec2(stamp.box.x, stamp.box.y)), glm::abs(Vec2(stamp.box.z, stamp.box.w)));
    // The sum of the extents is at least the distance to the farthest corner, so this may keep a
    // stamp that is out of view but loses none that is in it.
    if (view.Sees({stamp.frame.x, stamp.frame.y}, extent.x + extent.y + stamp.finish.y)) stamps.push_back(stamp);
  }
}

void StampList::LeaveOutUnseen(const View& view) {
  // With a pixel to spare for the rasteriser's rounding.
  const Vec2 low = view.area.Min() - view.pixel;
  const Vec2 high = view.area.Max() + view.pixel;
  // The stamps that remain keep their order, and with it what covers what.
  std::erase_if(stamps, [&](const Stamp& stamp) {
    const engine::Rect bounds = BoundsOf(stamp, view.pixel);
    return glm::any(glm::greaterThan(bounds.Min(), high)) || glm::any(glm::lessThan(bounds.Max(), low));
  });
}

}  // namespace host
