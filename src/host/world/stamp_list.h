#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace host {

struct View;

/// One quad for stamp.frag, which cuts an oval, a stick or a triangle from it.
struct Stamp {
  engine::Vec4 frame;   ///< The origin and the unit x axis of its own space, on the picture plane.
  engine::Vec4 box;     ///< The lowest and the highest corner of the shape, in its own space.
  engine::Vec4 first;   ///< The geometry, by kind.
  engine::Vec4 second;  ///< More of it.
  engine::Vec4 color;
  engine::Vec4 finish;  ///< Kind, outline, shade and gloss.
};

/// A rectangle that holds the quad of a stamp, as stamp.vert places it for pixels of size `pixel`, with room to spare.
engine::Rect BoundsOf(const Stamp& stamp, float pixel);

/// The surface of a shape. The defaults give a flat patch of colour.
struct Paint {
  engine::Color color;
  float outline = 0;  ///< The width of the dark line around it.
  float shade = 0;    ///< How round it is lit, from 0 to 1.
  float gloss = 0;
  float soft = 0;  ///< The share of an oval that fades out toward its edge.
};

/// An ellipse on the picture plane.
struct Oval {
  engine::Vec2 center;
  engine::Vec2 radii;
  engine::Vec2 axis{1, 0};  ///< The unit direction of the first radius.

  /// The outline of the ellipsoid that `matrix` makes of the unit ball, seen along y.
  static Oval Of(const engine::Mat4& matrix);
};

/// Shapes on the picture plane, in the order in which they are painted over each other.
class StampList {
 public:
  void AddOval(const Oval& oval, const Paint& paint);

  /// An oval without what lies farther than `keep` from its centre along the unit vector `direction`.
  void AddDome(const Oval& oval, engine::Vec2 direction, float keep, const Paint& paint);

  /// The edge of an oval, `radius` thick to either side, whole or in `dashes` pieces that start along `start`.
  void AddRing(const Oval& oval, float radius, int dashes, engine::Vec2 start, const Paint& paint);

  /// A rounded line through `points` that tapers from the first of `radii` to the second.
  void AddLine(std::span<const engine::Vec2> points, engine::Vec2 radii, const Paint& paint);

  /// A polygon whose first corner sees all the others, widened by `rounding`.
  void AddPolygon(std::span<const engine::Vec2> corners, float rounding, const Paint& paint);

  /// Adds those of another list's stamps that are in view.
  void AddVisible(const StampList& other, const View& view);
  /// Leaves out the stamps whose quads lie wholly outside the view, which would draw no pixel of it.
  void LeaveOutUnseen(const View& view);

  void Append(std::span<const Stamp> more) { stamps.insert(stamps.end(), more.begin(), more.end()); }

  void Clear() { stamps.clear(); }
  std::span<const Stamp> Stamps() const { return stamps; }

 private:
  void AddStick(engine::Vec2 from, engine::Vec2 to, engine::Vec2 radii, const Paint& paint);

  std::vector<Stamp> stamps;
};

}  // namespace host
