// What every UI quad begins with: see host/ui/quads.h.
#include "tone.glsl"

layout(location = 0) in vec4 axes;
layout(location = 1) in vec4 place;
layout(location = 2) in vec4 clip;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 tone;

uniform vec2 screenSize;

out vec2 point;
flat out float pixelsPerUnit;
flat out vec4 clipBounds;

// Places this vertex, and says which corner it is: from (0, 0), bottom left, to (1, 1).
vec2 PlaceCorner() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  point = (corner * 2.0 - 1.0) * place.zw;
  pixelsPerUnit = 0.5 * (length(axes.xy) + length(axes.zw));
  clipBounds = clip;
  vec2 pixel = place.xy + axes.xy * point.x + axes.zw * point.y;
  gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
  return corner;
}

vec4 Paint(vec4 straight) {
  return vec4(min(Toned(straight.rgb, tone), 1.0) * straight.a, straight.a);
}
