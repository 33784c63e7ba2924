// One lit, outlined shape, cut from its quad by a signed distance. host/world/stamp_list.cpp fills in the fields.
#include "view.glsl"

in vec2 vPoint;
flat in vec2 vAxis;
flat in vec4 vFirst;
flat in vec4 vSecond;
flat in vec4 vColor;
flat in vec4 vFinish;

out vec4 oColor;

const vec3 kLight = vec3(-0.40, 0.58, 0.71);
const vec3 kGlint = vec3(-0.33, 0.47, 0.82);

struct Surface {
  float gap;   // The signed distance to the edge.
  vec2 slope;  // The part of the normal that lies in the picture plane.
  float alpha;
};

Surface Oval(vec2 radii, float stroke, float soft, vec3 cut) {
  vec2 unit = vPoint / radii;
  float reach = length(unit) + 1e-5;
  float gap = reach * (reach - 1.0) / (length(unit / radii) + 1e-5);
  gap = stroke > 0.0 ? abs(gap) - stroke : gap;
  float fade = clamp((1.0 - reach) / max(soft, 1e-5), 0.0, 1.0);
  return Surface(max(gap, dot(vPoint, cut.xy) - cut.z), unit, soft > 0.0 ? fade * fade * (3.0 - 2.0 * fade) : 1.0);
}

Surface Stick(float span, float firstRadius, float lastRadius) {
  float along = clamp(vPoint.x, 0.0, span);
  float radius = mix(firstRadius, lastRadius, along / span);
  return Surface(length(vPoint - vec2(along, 0.0)) - radius, vec2(0.0, vPoint.y / radius), 1.0);
}

// The squared distance to one side of a triangle, and which side of it the point is on.
vec2 Side(vec2 from, vec2 to) {
  vec2 side = to - from;
  vec2 point = vPoint - from;
  vec2 apart = point - side * clamp(dot(point, side) / (dot(side, side) + 1e-9), 0.0, 1.0);
  return vec2(dot(apart, apart), side.x * point.y - side.y * point.x);
}

Surface Triangle(vec2 a, vec2 b, vec2 c, float rounding, float bulge) {
  vec2 nearest = min(min(Side(a, b), Side(b, c)), Side(c, a));
  return Surface(sqrt(nearest.x) * (nearest.y > 0.0 ? -1.0 : 1.0) - rounding, vPoint * bulge, 1.0);
}

vec3 Lit(vec3 color, vec2 slope, float shade, float gloss) {
  vec3 normal = vec3(vAxis * slope.x + vec2(-vAxis.y, vAxis.x) * slope.y, sqrt(max(1.0 - dot(slope, slope), 0.0)));
  float light = dot(normal, kLight);
  // Shadows deepen the hue instead of greying it.
  vec3 lit = mix(color * (0.42 + 0.36 * color), color, smoothstep(-0.15, 0.75, light));
  lit += (1.0 - lit) * 0.16 * smoothstep(0.7, 1.0, light);
  return mix(mix(color, lit, shade), vec3(1.0), shade * gloss * smoothstep(0.935, 0.985, dot(normal, kGlint)));
}

void main() {
  float kind = vFinish.x;
  float outline = vFinish.y;

  Surface surface;
  if (kind < 0.5) {
    surface = Oval(vFirst.xy, vFirst.z, vFirst.w, vSecond.xyz);
  } else if (kind < 1.5) {
    surface = Stick(vFirst.x, vFirst.y, vFirst.z);
  } else {
    surface = Triangle(vFirst.xy, vFirst.zw, vSecond.xy, vSecond.z, vSecond.w);
  }

  // Most of a quad lies outside its shape, where the colour would come to nothing: the software renderer skips the
  // rest for pixels that are discarded together.
  float alpha = vColor.a * surface.alpha;
  float covered = Inside(surface.gap - outline);
  if (covered == 0.0 || alpha == 0.0) discard;

  vec3 color = Lit(vColor.rgb, surface.slope, vFinish.z, vFinish.w);
  float fill = Inside(surface.gap);
  float line = covered - fill;
  oColor = vec4(color * fill + mix(kInk, vColor.rgb, 0.08) * line, fill + line) * alpha;
}
