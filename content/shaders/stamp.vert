#include "quad.glsl"
#include "view.glsl"

// The fields of host::Stamp.
layout(location = 0) in vec4 aFrame;
layout(location = 1) in vec4 aBox;
layout(location = 2) in vec4 aFirst;
layout(location = 3) in vec4 aSecond;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aFinish;

out vec2 vPoint;
flat out vec2 vAxis;
flat out vec4 vFirst;
flat out vec4 vSecond;
flat out vec4 vColor;
flat out vec4 vFinish;

void main() {
  float margin = aFinish.y + uPixel;
  vPoint = mix(aBox.xy - margin, aBox.zw + margin, QuadCorner());
  vAxis = aFrame.zw;
  vFirst = aFirst;
  vSecond = aSecond;
  vColor = aColor;
  vFinish = aFinish;
  gl_Position = ToClip(aFrame.xy + vAxis * vPoint.x + vec2(-vAxis.y, vAxis.x) * vPoint.y);
}
