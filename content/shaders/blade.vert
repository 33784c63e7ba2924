#include "quad.glsl"
#include "view.glsl"

layout(location = 0) in vec4 aBlade;  // Where it stands, its height, half its width, and how far its tip leans.
layout(location = 1) in vec4 aColor;

uniform float uTime;

out vec2 vPoint;  // From the blade's foot.
flat out vec4 vBlade;
flat out vec3 vColor;

void main() {
  float wind = sin(uTime * 1.3 - aBlade.x * 0.7) + 0.4 * sin(uTime * 2.1 + aBlade.x * 2.3);
  float lean = aBlade.w + 0.035 * aBlade.y * wind;

  // The quad is a trapezoid as tight as straight sides allow around what blade.frag covers, since the software renderer
  // runs it for every pixel inside. On each side, the edge of the blade with its half pixel of smoothing runs along
  // x = a * up * up + b, up from 0 at the foot to 1 at the tip. Outside a curve that bulges outward the side runs along
  // its tangent at half height, a quarter of a beyond the chord; outside one that bulges inward, along the chord. Where
  // the two sides would cross, near the tip, the blade covers nothing, and the quad ends there.
  float edge = aBlade.z + uPixel;
  vec2 bow = vec2(lean + edge, lean - edge);
  vec2 foot = vec2(0.5 * uPixel - edge, edge - 0.5 * uPixel) - vec2(max(bow.x, 0.0), min(bow.y, 0.0)) * 0.25;
  float top = min(1.0, (foot.y - foot.x) / (bow.x - bow.y));
  vec2 corner = QuadCorner();
  float up = corner.y * top;
  vPoint = vec2(mix(foot.x + bow.x * up, foot.y + bow.y * up, corner.x), aBlade.y * up);
  vBlade = vec4(aBlade.xyz, lean);
  vColor = aColor.rgb;
  gl_Position = ToClip(vPoint + vec2(aBlade.x, 0.0));
}
