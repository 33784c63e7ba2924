#include "vertex.glsl"

layout(location = 5) in vec4 picture;
layout(location = 6) in vec4 edge;

out vec2 texel;
flat out vec4 paint;
flat out vec2 glyphEdge;

void main() {
  texel = mix(picture.xy, picture.zw, PlaceCorner());
  paint = Paint(color);
  glyphEdge = edge.xy;
}
