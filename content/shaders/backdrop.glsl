// The vertex shader of a band that spans the picture from side to side.
#include "quad.glsl"
#include "view.glsl"

layout(location = 0) in vec4 aBand;  // Its lowest and highest z.

out vec2 vPoint;

void main() {
  vPoint = mix(vec2(uView.x - uView.z, aBand.x), vec2(uView.x + uView.z, aBand.y), QuadCorner());
  gl_Position = ToClip(vPoint);
}
