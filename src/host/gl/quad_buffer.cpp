#include "host/gl/quad_buffer.h"

namespace host::gl {

void QuadBuffer::Draw(const void* quads, int quadCount, int fieldCount, DrawCount& count) {
  if (quadCount == 0) return;
  const auto stride = static_cast<GLsizei>(fieldCount * sizeof(engine::Vec4));
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stride) * quadCount, quads, GL_STREAM_DRAW);

  for (int field = 0; field < fieldCount; ++field) {
    glEnableVertexAttribArray(field);
    glVertexAttribPointer(field, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(field * sizeof(engine::Vec4)));
    glVertexAttribDivisor(field, 1);
  }
  for (int field = fieldCount; field < enabledFields; ++field) glDisableVertexAttribArray(field);
  enabledFields = fieldCount;

  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, quadCount);
  count.AddCall(2 * quadCount);
}

}  // namespace host::gl
