// The picture's texel at this very pixel: a plain fetch, since the software renderer pays for every step of a shader.
uniform sampler2D uPicture;

out vec4 oColor;

void main() { oColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0); }
