// The corner of its quad that this vertex is, from (0, 0) to (1, 1).
vec2 QuadCorner() { return vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1); }
