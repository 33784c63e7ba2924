#include "fragment.glsl"
#include "tone.glsl"

in vec2 texel;
flat in vec4 tint;
flat in vec4 iconTone;
flat in vec4 iconCut;

uniform sampler2D atlas;

void main() {
  vec4 paint = texture(atlas, texel) * tint;
  DiscardIfEmpty(paint.a * Unclipped());
  fragment = vec4(min(Toned(paint.rgb, iconTone), paint.a), paint.a) * Cut(iconCut) * Unclipped();
}
