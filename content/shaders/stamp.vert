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
// Distances are in pixels. An oval is the unit circle around a point, in a space that it stretches into a circle.
out vec3 vAlong;   // How far along each side from its start.
out vec3 vAcross;  // How far to the left of it.
out vec2 vSlope;   // The part of the normal that lies in the picture plane, over the radius for a stick.
// Of each side. An oval has one side, of no length. The others lie so far to its right that where a pixel lies along
// them or how long they are never brings them nearer, so they carry more of it: how far a pixel is from where a dome is
// cut, along the second, and the stretch of its space, as their lengths.
flat out vec3 vLength;
flat out vec2 vRadius;  // At the start of the first side, and what it gains along it.
// An oval's stroke; and how it fades toward its edge, by a gain on the distance from its centre that is taken from an
// offset (0 and 1 for a shape that does not fade).
flat out vec3 vRing;
flat out vec4 vColor;
flat out vec4 vFinish;  // Kind, outline in pixels, shade and gloss.
flat out vec3 vShadow;  // The colour in shadow.
// How far past the outline, in pixels, the quad reaches: half a pixel, and more than the rasteriser rounds by.
const float kReach = 0.55;
// A side that is never the nearest, and whose right is everywhere: nothing is inside a shape that has it.
const vec3 kFar = vec3(0.0, -1e4, 0.0);

// Where `point` lies along the side from `from` to `to`, and across it; and the side's length. A side without length
// points along `unknown`.
vec3 SideOf(vec2 point, vec2 from, vec2 to, vec2 unknown) {
  float length = distance(from, to);
  vec2 way = length > 1e-9 ? (to - from) / length : unknown;
  vec2 apart = point - from;
  return vec3(dot(apart, way), way.x * apart.y - way.y * apart.x, length) * uPerPixel;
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
  vRing = vec3(0.0, 0.0, 1.0);
  if (aFinish.x < 0.5) {  // An oval.
    vec2 unit = point / aFirst.xy;
    first = vec3(unit, 0.0);
    second.z = uPixel / aFirst.x;
    third.z = uPixel / aFirst.y;
    vSlope = unit;
    vRing = vec3(aFirst.z * uPerPixel, isSoft ? vec2(1.0 / aFirst.w) : vec2(0.0, 1.0));
    second.x = (dot(point, aSecond.xy) - aSecond.z) * uPerPixel;
  } else if (aFinish.x < 1.5) {  // A stick along x, which tapers.
    first = vec3(point, aFirst.x) * uPerPixel;
    vSlope = vec2(0.0, first.y);
    vRadius = vec2(aFirst.y * uPerPixel, (aFirst.z - aFirst.y) / aFirst.x);
  } else {  // A triangle, with its corners anticlockwise.
    // Where corners meet, two sides are the same but for their direction, and no point is to the left of both.
    first = SideOf(point, aFirst.xy, aFirst.zw, vec2(1.0, 0.0));
    second = SideOf(point, aFirst.zw, aSecond.xy, vec2(1.0, 0.0));
    third = SideOf(point, aSecond.xy, aFirst.xy, vec2(-1.0, 0.0));
    vSlope = point * aSecond.w;
    vRadius = vec2(aSecond.z * uPerPixel, 0.0);
  }
  vAlong = vec3(first.x, second.x, third.x);
  vAcross = vec3(first.y, second.y, third.y);
  vLength = vec3(first.z, second.z, third.z);

  // The light comes from the same side of the picture whichever way the quad turns.
  vSlope = axis * vSlope.x + across * vSlope.y;

  vColor = aColor;
  vFinish = vec4(aFinish.x, aFinish.y * uPerPixel, aFinish.zw);
  // Shadows deepen the hue instead of greying it.
  vShadow = aColor.rgb * (0.42 + 0.36 * aColor.rgb);
}
