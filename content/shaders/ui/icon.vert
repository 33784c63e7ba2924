#include "vertex.glsl"

layout(location = 5) in vec4 picture;
layout(location = 6) in vec4 cut;

out vec2 texel;
flat out vec4 tint;
flat out vec4 iconTone;
flat out vec4 iconCut;

void main() {
  texel = mix(picture.xy, picture.zw, PlaceCorner());
  tint = vec4(color.rgb * color.a, color.a);
  iconTone = tone;
  iconCut = cut;
}
