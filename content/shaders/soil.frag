// The soil with the nest carved out of it, and the turf on top.
#include "view.glsl"

uniform sampler2D uNest;    // Signed distances: to the open hollows in red, to all hollows in green.
uniform vec4 uNestArea;     // The lowest corner of that texture, and one over its size.
uniform vec2 uNestRange;    // The distances that 0 and 1 stand for.
uniform sampler2D uStrata;  // The soil's colour by depth.
uniform float uDepth;       // The depth at which that texture ends.
uniform sampler2D uGrain;   // Red mottles the soil, green and blue are light and dark specks.
uniform float uGrainSize;
uniform vec3 uFloor;
uniform vec3 uTurf;
uniform float uTurfTop;

in vec2 vPoint;
out vec4 oColor;

const float kRim = 0.075;
const vec2 kTowardLight = vec2(-0.05, 0.17);

vec2 NestAt(vec2 point) {
  return mix(uNestRange.xx, uNestRange.yy, texture(uNest, (point - uNestArea.xy) * uNestArea.zw).rg);
}

vec3 Soil(vec2 nest, vec3 grain) {
  float wave = 0.2 * sin(vPoint.x * 0.71 + vPoint.y * 0.83) + 0.07 * sin(vPoint.x * 1.9 - vPoint.y * 0.6);
  vec3 color = texture(uStrata, vec2((wave - vPoint.y) / uDepth, 0.5)).rgb;
  color *= 0.97 + 0.06 * grain.r + 0.3 * grain.g - 0.25 * grain.b;
  color *= 1.0 - 0.17 * Inside(nest.g * 0.5);
  // The lip of a hollow is packed, paler earth.
  return color * (1.0 + 0.13 * (1.0 - smoothstep(0.13, 0.22, nest.r)));
}

vec3 Floor(float gap, vec3 grain) {
  vec3 color = uFloor * (0.985 + 0.03 * grain.r + 0.08 * grain.g - 0.16 * grain.b);
  color *= mix(vec3(1.0), vec3(0.86, 0.78, 0.68), smoothstep(-0.36, 0.02, gap));
  float shadow = smoothstep(-0.05, 0.02, NestAt(vPoint + kTowardLight).r);
  return color * mix(vec3(1.0), vec3(0.76, 0.68, 0.62), shadow);
}

// The distance to a band of turf that ends, rounded, at the mouth of the shaft.
float TurfGap(float nestGap, float bottom) {
  vec2 beyond = vec2(-0.01 - nestGap, max(vPoint.y - uTurfTop, bottom - vPoint.y)) + 0.08;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - 0.08;
}

void main() {
  vec2 nest = NestAt(vPoint);
  vec3 grain = texture(uGrain, vPoint / uGrainSize).rgb;

  vec3 color = Soil(nest, grain);
  color = mix(color, mix(kInk, color, 0.22), Inside(nest.r - kRim));
  color = mix(color, Floor(nest.r, grain), Inside(nest.r));

  float scallop = fract(vPoint.x * 2.9) * 2.0 - 1.0;
  float bottom = -0.15 + 0.06 * scallop * scallop;
  color *= 1.0 - 0.24 * Inside(TurfGap(nest.r, bottom - 0.08));
  // The top of the earth is behind the turf, except in the shaft, which fades into the entrance.
  vec4 earth = vec4(color, 1.0) * (1.0 - smoothstep(0.0, uTurfTop, vPoint.y));

  float turfGap = TurfGap(nest.r, bottom);
  vec3 turf = uTurf * mix(0.78, 1.08, Inside(-0.025 - vPoint.y));
  turf = mix(uTurf * 0.45, turf, Inside(turfGap + 0.02));
  oColor = mix(earth, vec4(turf, 1.0), Inside(turfGap));
}
