// An icon, or a glyph of the font. Both are drawn in one call, so that a layer of the UI takes two: its boxes, then
// its icons and letters.
#include "fragment.glsl"
#include "tone.glsl"

in vec2 texel;
flat in vec4 paint;
flat in vec4 markTone;
flat in vec4 markDetail;  // An icon's cut, or a glyph's edge: the field's value there, and the length of its range.
flat in float isGlyph;

uniform sampler2D iconAtlas;
uniform sampler2D fontAtlas;

void main() {
  vec4 color;
  if (isGlyph > 0.5) {
    float field = texture(fontAtlas, texel).r;
    // In very small text the field runs out within a pixel of the edge: where it has, nothing is drawn.
    float reached = min(field * 16.0, 1.0);
    color = paint * Coverage((field - markDetail.x) * markDetail.y) * reached;
  } else {
    vec4 picked = texture(iconAtlas, texel) * paint;
    color = vec4(min(Toned(picked.rgb, markTone), picked.a), picked.a) * Cut(markDetail);
  }
  DiscardIfEmpty(color.a * Unclipped());
  fragment = color * Unclipped();
}
