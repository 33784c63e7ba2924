// A plain copy of a kept picture's pixels, which were drawn with the blending of the screen onto nothing.
uniform sampler2D pictures;

flat in ivec2 toTexel;

out vec4 fragment;

void main() { fragment = texelFetch(pictures, ivec2(gl_FragCoord.xy) + toTexel, 0); }
