#include "vertex.glsl"

layout(location = 5) in vec4 borderColor;
layout(location = 6) in vec4 shape;
layout(location = 7) in vec4 finish;
layout(location = 8) in vec4 slide;
layout(location = 9) in vec4 cut;

out vec4 facePaint;
flat out vec4 lipPaint;
flat out vec4 borderPaint;
flat out vec4 boxShape;
flat out vec2 boxSlide;
flat out vec4 boxCut;
flat out float lip;
flat out float sharpness;

void main() {
  vec2 corner = PlaceCorner();
  facePaint = Paint(vec4(color.rgb * (1.0 - finish.y * (1.0 - corner.y)), color.a));
  // A lip is deeper and warmer in colour as well as darker, or cream would turn grey.
  lipPaint = Paint(vec4(pow(color.rgb, vec3(1.5)) * vec3(0.86, 0.81, 0.72), color.a));
  borderPaint = shape.w > 0.0 ? Paint(borderColor) : vec4(0.0);
  boxShape = shape;
  boxSlide = slide.xy;
  boxCut = cut;
  lip = finish.x;
  sharpness = 1.0 / (1.0 + finish.z * pixelsPerUnit);
}
