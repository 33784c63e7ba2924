// The kept picture of a graphic that stands still, laid back over whole pixels: see host/ui/kept_graphics.h.
layout(location = 0) in vec4 pixels;
layout(location = 1) in vec4 shift;

uniform vec2 screenSize;

flat out ivec2 toTexel;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  toTexel = ivec2(shift.xy);
  gl_Position = vec4(mix(pixels.xy, pixels.zw, corner) / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
