// The picture plane: x and y here are the world's x and z.
uniform vec4 uView;    // The middle of the picture, and half its size.
uniform float uPixel;     // The size of one pixel.
uniform float uPerPixel;  // One over it, since the software renderer pays for a division many times a multiplication.

const vec3 kInk = vec3(0.169, 0.102, 0.071);

vec4 ToClip(vec2 point) { return vec4((point - uView.xy) / uView.zw, 0.0, 1.0); }

// How much of this pixel lies inside a shape, given the signed distance to its edge.
float Inside(float gap) { return clamp(0.5 - gap * uPerPixel, 0.0, 1.0); }
