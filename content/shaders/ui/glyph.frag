#include "fragment.glsl"

in vec2 texel;
flat in vec4 paint;
flat in vec2 glyphEdge;

uniform sampler2D atlas;

void main() {
  float field = texture(atlas, texel).r;
  // In very small text the field runs out within a pixel of the edge: where it has, nothing is drawn.
  float reached = min(field * 16.0, 1.0);
  DiscardIfEmpty(Coverage((field - glyphEdge.x) * glyphEdge.y) * reached * Unclipped());
  fragment = paint * Coverage((field - glyphEdge.x) * glyphEdge.y) * reached * Unclipped();
}
