#include "fragment.glsl"

in vec4 facePaint;
flat in vec4 lipPaint;
flat in vec4 borderPaint;
flat in vec4 boxShape;
flat in vec2 boxSlide;
flat in vec4 boxCut;
flat in float lip;
flat in float sharpness;

// How far a point lies inside the rounded box.
float Depth(vec2 at) {
  vec2 beyond = abs(at) - boxShape.xy + boxShape.z;
  return boxShape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

void main() {
  float depth = min(Depth(point), Depth(point - boxSlide));
  float whole = Coverage(depth * sharpness);
  DiscardIfEmpty(whole * Unclipped());
  float withinBorder = Coverage((depth - boxShape.w) * sharpness);
  float aboveLip = lip > 0.0 ? Coverage(Depth(point - vec2(0.0, lip)) - boxShape.w) : 1.0;

  vec4 face = mix(lipPaint, facePaint, aboveLip);
  fragment = (face * withinBorder + borderPaint * (whole - withinBorder)) * Cut(boxCut) * Unclipped();
}
