#include "quad.glsl"
#include "view.glsl"

layout(location = 0) in vec4 aBlade;  // Where it stands, its height, half its width, and how far its tip leans.
layout(location = 1) in vec4 aColor;

uniform float uTime;

out vec2 vPoint;  // From the blade's foot.
flat out vec4 vBlade;
flat out vec3 vColor;

// Where the quad's side toward `side` (-1 or 1) lies at the foot, and how far it leans by the tip. The blade's side
// there bends as side × reach + bend × up², with up from 0 at the foot to 1 at the tip, and blade.frag draws nothing
// beyond it. A straight side holds a bend outward by its chord, and one inward by its tangent halfway up.
vec2 SideOfQuad(float side, float reach, float width, float lean) {
  float bend = lean - side * width;
  float outward = side * bend;
  return vec2(side * (reach - min(outward, 0.0) * 0.25), bend);
}

void main() {
  float wind = sin(uTime * 1.3 - aBlade.x * 0.7) + 0.4 * sin(uTime * 2.1 + aBlade.x * 2.3);
  float lean = aBlade.w + 0.035 * aBlade.y * wind;

  // The quad leans and narrows with the blade, so that few of its pixels are left unwritten.
  vec2 corner = QuadCorner();
  float width = aBlade.z + uPixel;
  float reach = width - uPixel * 0.5 + uPixel * 0.25;
  vec2 left = SideOfQuad(-1.0, reach, width, lean);
  vec2 right = SideOfQuad(1.0, reach, width, lean);
  float leftX = left.x + left.y * corner.y;
  float rightX = max(right.x + right.y * corner.y, leftX);
  vPoint = vec2(mix(leftX, rightX, corner.x), aBlade.y * corner.y);
  vBlade = vec4(aBlade.xyz, lean);
  vColor = aColor.rgb;
  gl_Position = ToClip(vPoint + vec2(aBlade.x, 0.0));
}
