#pragma once

#include "engine/core/math.h"

// What the shaders in content/shaders/ui/ read, field for field. Lengths are in the graphic's own units, measured from
// the middle of the quad, unless they are said to be pixels.
namespace host {

struct Quad {
  engine::Vec4 axes;   ///< The pixels that one unit along x, and one along y, cover.
  engine::Vec4 place;  ///< The middle in pixels, and half the size.
  engine::Vec4 clip;   ///< The lowest and the highest pixel that may be drawn.
  engine::Vec4 color;
  engine::Vec4 tone;  ///< Cosine and sine of the turn of hue, and the factors of saturation and brightness.
};

struct BoxQuad {
  Quad quad;
  engine::Vec4 borderColor;
  engine::Vec4 shape;   ///< Half the size, the corners' radius and the border's width.
  engine::Vec4 finish;  ///< The lip's height, how much the bottom is shaded, and the blur of the edge.
  engine::Vec4 slide;   ///< Only what the box covers when it is moved by x and y is drawn: a fill with a round end.
  engine::Vec4 cut;     ///< See Cut() in fragment.glsl.
};

struct IconQuad {
  Quad quad;
  engine::Vec4 picture;
  engine::Vec4 cut;
};

struct GlyphQuad {
  Quad quad;
  engine::Vec4 picture;
  engine::Vec4 edge;  ///< The field's value at the edge, and the length that the field's whole range spans.
};

/// An icon or a glyph, as the one program that draws both reads it.
struct MarkQuad {
  Quad quad;
  engine::Vec4 picture;
  engine::Vec4 detail;  ///< The icon's cut, or the glyph's edge.
  engine::Vec4 source;  ///< 1 in x for a glyph, which is read from the font's atlas; 0 for an icon.
};

/// The lowest and the highest pixel that a quad may reach, within its clip.
inline engine::Vec4 PixelBounds(const Quad& quad) {
  const engine::Vec2 middle(quad.place.x, quad.place.y);
  const engine::Vec4 axes = glm::abs(quad.axes);
  const engine::Vec2 reach = engine::Vec2(axes.x, axes.y) * quad.place.z + engine::Vec2(axes.z, axes.w) * quad.place.w;
  return {glm::max(middle - reach, engine::Vec2(quad.clip.x, quad.clip.y)),
          glm::min(middle + reach, engine::Vec2(quad.clip.z, quad.clip.w))};
}

/// A picture of a graphic that stands still, kept off the screen and laid back over it pixel for pixel.
struct KeptQuad {
  engine::Vec4 pixels;  ///< The lowest and the highest corner of the whole pixels that it covers.
  engine::Vec4 shift;   ///< What takes a pixel to its texel in the texture of kept pictures, in x and y.
};

}  // namespace host
