// The colour shift of "Custom/HsvUI". It is linear, so it also serves colours that carry their alpha.
vec3 Toned(vec3 color, vec4 tone) {
  const vec3 greyAxis = vec3(0.57735);
  vec3 turned = color * tone.x + cross(greyAxis, color) * tone.y + greyAxis * dot(greyAxis, color) * (1.0 - tone.x);
  vec3 grey = vec3(dot(turned, vec3(0.299, 0.587, 0.114)));
  return max(mix(grey, turned, tone.z) * tone.w, 0.0);
}
