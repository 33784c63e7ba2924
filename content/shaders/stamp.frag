// One lit, outlined shape, cut from its quad by a signed distance. host/world/stamp_list.cpp fills in the fields, and
// stamp.vert turns each kind into the same sum.
//
// The software renderer runs a shader on many pixels at once and works out both ways of every branch, and all of the
// shader for a pixel that its quad holds, whether or not the shape covers it. So nothing here is worked out for one
// kind alone that could be shared, nothing that the corners could work out, and no pixel divides where it can multiply.
#include "view.glsl"

in vec3 vAlong;
in vec3 vAcross;
in vec2 vSlope;
flat in vec3 vLength;
flat in vec2 vRadius;
flat in vec3 vRing;
flat in vec4 vColor;
flat in vec4 vFinish;
flat in vec3 vShadow;

out vec4 oColor;

// Where the light and the glint come from, in the picture.
const vec3 kLight = vec3(-0.40, 0.58, 0.71);
const vec3 kGlint = vec3(-0.33, 0.47, 0.82);
// The outline is the ink with a touch of the shape's own colour.
const float kInkTint = 0.08;

// How much of this pixel lies inside a shape, given the signed distance to its edge in pixels.
float Covered(float gap) { return clamp(0.5 - gap, 0.0, 1.0); }

// smoothstep(), which divides where this multiplies, and once.
float Smooth(float from, float to, float value) {
  float along = clamp(value * (1.0 / (to - from)) - from / (to - from), 0.0, 1.0);
  return along * along * (3.0 - 2.0 * along);
}

void main() {
  float kind = vFinish.x;
  float outline = vFinish.y;
  float shade = vFinish.z;
  float gloss = vFinish.w;

  // The distance to the nearest side; a triangle's inside is to the left of all three.
  vec3 reached = clamp(vAlong, vec3(0.0), vLength);
  vec3 beyond = vAlong - reached;
  vec3 squared = beyond * beyond + vAcross * vAcross;
  float reach = sqrt(min(min(squared.x, squared.y), squared.z));
  float radius = vRadius.x + reached.x * vRadius.y;
  bool isInside = min(min(vAcross.x, vAcross.y), vAcross.z) > 0.0;
  float gap = (isInside ? -reach : reach) - radius;

  // An oval, whose distance from the unit circle is scaled back by its gradient. One root gives one over the length of
  // that gradient, or over the radius of a stick.
  bool isOval = kind < 0.5;
  bool isStick = kind > 0.5 && kind < 1.5;
  vec2 gradient = vec2(vAlong.x, vAcross.x) * vLength.yz;
  float over = inversesqrt(isOval ? dot(gradient, gradient) + 1e-10 : radius * radius);
  vec2 slope = isStick ? vSlope * over : vSlope;
  float fade = clamp(vRing.z - reach * vRing.y, 0.0, 1.0);
  reach += 1e-5;
  float ovalGap = reach * (reach - 1.0) * over;
  ovalGap = vRing.x > 0.0 ? abs(ovalGap) - vRing.x : ovalGap;
  gap = isOval ? max(ovalGap, vAlong.y) : gap;
  float alpha = vColor.a * fade * fade * (3.0 - 2.0 * fade);

  // Lit as a round shape: a mix of the colour, its shadow and white, by how much each pixel faces the light.
  vec3 normal = vec3(slope, sqrt(max(1.0 - dot(slope, slope), 0.0)));
  float light = dot(normal, kLight);
  float lit = Smooth(-0.15, 0.75, light);
  float highlight = 0.16 * Smooth(0.7, 1.0, light);
  float glint = shade * gloss * Smooth(0.935, 0.985, dot(normal, kGlint));
  float unglinted = 1.0 - glint;
  float rounded = shade * unglinted;
  float shaded = rounded - rounded * highlight;
  float ofColor = unglinted - rounded + shaded * lit;
  float ofShadow = shaded - shaded * lit;
  float ofWhite = rounded * highlight + glint;

  float covered = Covered(gap - outline);
  float fill = Covered(gap) * alpha;
  float line = covered * alpha - fill;
  oColor = vec4(vColor.rgb * (fill * ofColor + line * kInkTint) + vShadow * (fill * ofShadow) +
                    kInk * (line * (1.0 - kInkTint)) + fill * ofWhite,
                fill + line);
}
