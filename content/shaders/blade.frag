// One blade of grass, folded along its middle.
#include "view.glsl"

in vec2 vPoint;
flat in vec4 vBlade;
flat in vec3 vColor;

out vec4 oColor;

void main() {
  float up = vPoint.y / vBlade.y;
  float across = vPoint.x - vBlade.w * up * up;
  float halfWidth = (vBlade.z + uPixel) * (1.0 - up * up) - uPixel;
  // The quad is wide enough for the blade's bow; the pixels of the quad beside the blade are left unwritten.
  float covered = Inside(abs(across) - halfWidth);
  if (covered == 0.0) discard;
  vec3 color = vColor * (0.93 + 0.1 * up + 0.045 * Inside(across));
  oColor = vec4(color, 1.0) * covered;
}
