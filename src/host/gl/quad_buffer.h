#pragma once

#include <span>

#include "engine/core/math.h"
#include "host/gl/draw_count.h"
#include "host/gl/object.h"

namespace host::gl {

/// Draws any number of quads in one call, each described by one `Quad`: a struct of nothing but `engine::Vec4` fields.
///
/// The vertex shader receives the fields at locations 0, 1, 2 and so on, and places the corner that `QuadCorner()` of
/// quad.glsl names. Quads are drawn in the order given.
class QuadBuffer {
 public:
  template <class Quad>
  void Draw(std::span<const Quad> quads, DrawCount& count) {
    static_assert(sizeof(Quad) % sizeof(engine::Vec4) == 0);
    Draw(quads.data(), static_cast<int>(quads.size()), sizeof(Quad) / sizeof(engine::Vec4), count);
  }

 private:
  void Draw(const void* quads, int quadCount, int fieldCount, DrawCount& count);

  VertexArrayObject layout;
  BufferObject buffer;
  int enabledFields = 0;
  GLsizeiptr capacity = 0;  ///< The bytes the buffer holds.
};

}  // namespace host::gl
