in vec2 point;
flat in float pixelsPerUnit;
flat in vec4 clipBounds;

out vec4 fragment;

// How much of this pixel a shape covers when the pixel lies `depth` units inside it.
float Coverage(float depth) {
  return clamp(depth * pixelsPerUnit + 0.5, 0.0, 1.0);
}

// Most of a quad of text, and the corners of a round box, come to nothing: such pixels are left unwritten. The software
// renderer still shades them with the rest of their block.
void DiscardIfEmpty(float alpha) {
  if (alpha == 0.0) discard;
}

float Unclipped() {
  vec2 inside = step(clipBounds.xy, gl_FragCoord.xy) * step(gl_FragCoord.xy, clipBounds.zw);
  return inside.x * inside.y;
}

// A fill keeps the side of a line that xy points to; z moves the line. A sector is that side met with the right half
// (w = -1), or joined with it (w = 1).
float Cut(vec4 cut) {
  float side = dot(point, cut.xy) + cut.z;
  return Coverage(cut.w < 0.0 ? min(side, point.x) : cut.w > 0.0 ? max(side, point.x) : side);
}
