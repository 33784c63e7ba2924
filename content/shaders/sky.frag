// The sky, with two ranges of hills that slide past more slowly than the ground.
#include "view.glsl"

uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uHills;

in vec2 vPoint;
out vec4 oColor;

float Hills(float lag, float height, float phase) {
  float x = vPoint.x - uView.x * lag + phase;
  return Inside(vPoint.y - height - 0.34 * sin(x * 0.62) - 0.13 * sin(x * 1.37 + 1.0));
}

void main() {
  vec3 color = mix(uHorizon, uZenith, smoothstep(0.0, 1.0, vPoint.y / 7.5 + 0.05));
  color = mix(color, uHills, 0.3 * Hills(0.8, 1.75, 0.0));
  color = mix(color, uHills, 0.45 * Hills(0.62, 1.15, 3.4));
  oColor = vec4(color, 1.0);
}
