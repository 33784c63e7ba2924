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

  // The quad leans with the blade, and is wide enough for its bow.
  vec2 corner = QuadCorner();
  float reach = aBlade.z + uPixel * 2.0;
  float across = mix(min(-lean, 0.0) * 0.25 - reach, max(-lean, 0.0) * 0.25 + reach, corner.x);
  vPoint = vec2(across + lean * corner.y, aBlade.y * corner.y);
  vBlade = vec4(aBlade.xyz, lean);
  vColor = aColor.rgb;
  gl_Position = ToClip(vPoint + vec2(aBlade.x, 0.0));
}
