#include "vertex.glsl"

layout(location = 5) in vec4 picture;
layout(location = 6) in vec4 detail;
layout(location = 7) in vec4 source;

out vec2 texel;
flat out vec4 paint;
flat out vec4 markTone;
flat out vec4 markDetail;
flat out float isGlyph;

void main() {
  texel = mix(picture.xy, picture.zw, PlaceCorner());
  isGlyph = source.x;
  // An icon is tinted, and toned after it is read; a glyph is one colour.
  paint = source.x > 0.5 ? Paint(color) : vec4(color.rgb * color.a, color.a);
  markTone = tone;
  markDetail = detail;
}
