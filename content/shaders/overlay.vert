// A rectangle of whole pixels over which a picture of the screen's size is laid. host/gl/overlay.cpp draws it.
#include "quad.glsl"

uniform vec2 uToClip;  // Two over the size of the screen in pixels.

// The lowest and the highest corner, in pixels from the bottom left.
layout(location = 0) in vec4 aCorners;

void main() { gl_Position = vec4(mix(aCorners.xy, aCorners.zw, QuadCorner()) * uToClip - 1.0, 0.0, 1.0); }
