#include "quad.glsl"
#include "view.glsl"

// The fields of host::Stamp.
layout(location = 0) in vec4 aFrame;
layout(location = 1) in vec4 aBox;
layout(location = 2) in vec4 aFirst;
layout(location = 3) in vec4 aSecond;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aFinish;

// Every kind of shape is measured the same way: by its distance from the nearest of three sides, less a radius. Where
// a pixel lies along each side and across it changes evenly over the quad, so it is worked out here, at the corners.
// An oval is the unit circle around a point, in a space that it stretches into a circle.
out vec3 vAlong;   // How far along each side from its start.
out vec3 vAcross;  // How far to the left of it.
out vec2 vSlope;   // The part of the normal that lies in the picture plane, over the radius for a stick.
out float vCutGap;
flat out vec3 vLength;  // Of each side.
flat out vec2 vRadius;  // At the start of the first side, and what it gains along it.
flat out vec2 vStretch;
// An oval's stroke; how its soft share fades, as a gain and an offset on the distance from its edge to 1 (0 and 1 for a
// shape that does not fade); 1 where the inside is to the left.
flat out vec4 vRing;
flat out vec4 vColor;
flat out vec4 vFinish;
flat out vec3 vShadow;  // The colour in shadow.
// How far past the outline, in pixels, the quad reaches: half a pixel, and more than the rasteriser rounds by.
const float kReach = 0.55;
// A side that is never the nearest.
const vec3 kFar = vec3(0.0, 1e4, 0.0);

// Where `point` lies along the side from `from` to `to`, and across it; and the side's length.
vec3 SideOf(vec2 point, vec2 from, vec2 to) {
  float length = distance(from, to);
  vec2 way = length > 1e-9 ? (to - from) / length : vec2(1.0, 0.0);
  vec2 apart = point - from;
  return vec3(dot(apart, way), way.x * apart.y - way.y * apart.x, length);
}

void main() {
  // A pixel is touched where its centre lies within half a pixel of the outline, and a soft oval fades out before its
  // edge. So the quad reaches just that far: any pixel past it would be shaded only to be left as it was.
  bool isSoft = aFinish.x < 0.5 && aFirst.w > 0.0;
  float margin = isSoft ? 0.0 : aFinish.y + kReach * uPixel;
  vec4 box = isSoft ? vec4(-aFirst.xy, aFirst.xy) : aBox;
  vec2 point = mix(box.xy - margin, box.zw + margin, QuadCorner());
  vec2 axis = aFrame.zw;
  vec2 across = vec2(-axis.y, axis.x);
  gl_Position = ToClip(aFrame.xy + axis * point.x + across * point.y);

  vec3 first;
  vec3 second = kFar;
  vec3 third = kFar;
  vRadius = vec2(1.0, 0.0);
  vStretch = vec2(1.0);
  vRing = vec4(0.0, 0.0, 1.0, 0.0);
  vCutGap = 0.0;
  if (aFinish.x < 0.5) {  // An oval.
    vec2 unit = point / aFirst.xy;
    first = vec3(unit, 0.0);
    vSlope = unit;
    vStretch = 1.0 / aFirst.xy;
    vRing.xyz = isSoft ? vec3(aFirst.z, 1.0 / aFirst.w, 0.0) : vec3(aFirst.z, 0.0, 1.0);
    vCutGap = dot(point, aSecond.xy) - aSecond.z;
  } else if (aFinish.x < 1.5) {  // A stick along x, which tapers.
    first = vec3(point, aFirst.x);
    vSlope = vec2(0.0, point.y);
    vRadius = vec2(aFirst.y, (aFirst.z - aFirst.y) / aFirst.x);
  } else {  // A triangle, with its corners anticlockwise.
    first = SideOf(point, aFirst.xy, aFirst.zw);
    second = SideOf(point, aFirst.zw, aSecond.xy);
    third = SideOf(point, aSecond.xy, aFirst.xy);
    vSlope = point * aSecond.w;
    vRadius = vec2(aSecond.z, 0.0);
    // One whose corners meet has no inside.
    vRing.w = min(min(first.z, second.z), third.z) > 1e-9 ? 1.0 : 0.0;
  }
  vAlong = vec3(first.x, second.x, third.x);
  vAcross = vec3(first.y, second.y, third.y);
  vLength = vec3(first.z, second.z, third.z);

  // The light comes from the same side of the picture whichever way the quad turns.
  vSlope = axis * vSlope.x + across * vSlope.y;

  vColor = aColor;
  vFinish = aFinish;
  // Shadows deepen the hue instead of greying it.
  vShadow = aColor.rgb * (0.42 + 0.36 * aColor.rgb);
}
