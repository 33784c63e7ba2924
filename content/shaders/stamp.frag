// One lit, outlined shape, cut from its quad by a signed distance. host/world/stamp_list.cpp fills in the fields, and
// stamp.vert turns each kind into the same sum.
//
// The software renderer runs a shader on many pixels at once and works out both ways of every branch, and all of the
// shader for a pixel that is discarded. So nothing here is worked out for one kind alone that could be shared, nothing
// that the corners could work out, and no pixel divides where it can multiply.
#include "view.glsl"

in vec3 vAlong;
in vec3 vAcross;
in vec2 vSlope;
in float vCutGap;
flat in vec3 vLength;
flat in vec2 vRadius;
flat in vec2 vStretch;
flat in vec4 vRing;
flat in vec4 vColor;
flat in vec4 vFinish;
flat in vec3 vShadow;
flat in vec3 vInk;
flat in vec3 vLight;
flat in vec3 vGlint;

out vec4 oColor;

// smoothstep(), which divides where this multiplies.
float Smooth(float from, float to, float value) {
  float along = clamp((value - from) * (1.0 / (to - from)), 0.0, 1.0);
  return along * along * (3.0 - 2.0 * along);
}

vec3 Lit(vec3 color, vec2 slope, float shade, float gloss) {
  vec3 normal = vec3(slope, sqrt(max(1.0 - dot(slope, slope), 0.0)));
  float light = dot(normal, vLight);
  vec3 lit = mix(vShadow, color, Smooth(-0.15, 0.75, light));
  lit += (1.0 - lit) * 0.16 * Smooth(0.7, 1.0, light);
  return mix(mix(color, lit, shade), vec3(1.0), shade * gloss * Smooth(0.935, 0.985, dot(normal, vGlint)));
}

void main() {
  float kind = vFinish.x;
  float outline = vFinish.y;

  // The distance to the nearest side; a triangle's inside is to the left of all three.
  vec3 reached = clamp(vAlong, vec3(0.0), vLength);
  vec3 beyond = vAlong - reached;
  vec3 squared = beyond * beyond + vAcross * vAcross;
  float reach = sqrt(min(min(squared.x, squared.y), squared.z));
  float radius = vRadius.x + reached.x * vRadius.y;
  bool isInside = vRing.w > 0.5 && min(min(vAcross.x, vAcross.y), vAcross.z) > 0.0;
  float gap = (isInside ? -reach : reach) - radius;
  vec2 slope = vSlope * (1.0 / (kind > 0.5 && kind < 1.5 ? radius : 1.0));
  float alpha = vColor.a;

  if (kind < 0.5) {  // An oval, whose distance from the unit circle is scaled back by its gradient.
    reach += 1e-5;
    float ovalGap = reach * (reach - 1.0) / (length(vec2(vAlong.x, vAcross.x) * vStretch) + 1e-5);
    ovalGap = vRing.x > 0.0 ? abs(ovalGap) - vRing.x : ovalGap;
    gap = max(ovalGap, vCutGap);
    float fade = clamp((1.0 - reach) * vRing.y, 0.0, 1.0);
    alpha *= vRing.z > 0.0 ? fade * fade * (3.0 - 2.0 * fade) : 1.0;
  }

  float covered = Inside(gap - outline);
  if (covered == 0.0 || alpha == 0.0) discard;

  vec3 color = Lit(vColor.rgb, slope, vFinish.z, vFinish.w);
  float fill = Inside(gap);
  float line = covered - fill;
  oColor = vec4(color * fill + vInk * line, fill + line) * alpha;
}
