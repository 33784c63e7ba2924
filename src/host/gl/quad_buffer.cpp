/*
 * Uploads the quads as attributes that advance once per instance, then draws a strip of four
 * vertices for each.
 */
#include "host/gl/quad_buffer.h"

#include <algorithm>

namespace host::gl {

void QuadBuffer::Draw(const void* quads, int quadCount, int fieldCount, DrawCount& count) {
  if (quadCount == 0) return;
  const auto stride = static_cast<GLsizei>(fieldCount * sizeof(engine::Vec4));
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  // The buffer only grows: a software renderer allocates anew for each size it is given, and most calls differ.
  const GLsizeiptr size = static_cast<GLsizeiptr>(stride) * quadCount;
  if (size > capacity) {
    // Doubling spares later growth: with 1000 bytes held, a need of 1200 makes it 2000, and one of
    // 3000 makes it 3000.
    capacity = std::max(size, 2 * capacity);
    glBufferData(GL_ARRAY_BUFFER, capacity, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, size, quads);

  for (int field = 0; field < fieldCount; ++field) {
    glEnableVertexAttribArray(field);
    glVertexAttribPointer(field, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(field * sizeof(engine::Vec4)));
    glVertexAttribDivisor(field, 1);
  }
  // An earlier call with more fields left its extra locations on: after 3 fields, a call with 2
  // turns off location 2.
  for (int field = fieldCount; field < enabledFields; ++field) glDisableVertexAttribArray(field);
  enabledFields = fieldCount;

  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, quadCount);
  count.AddCall(2 * quadCount);
}

}  // namespace host::gl
