/*
 * Makes a texture of fixed size with one or four bytes a texel, and writes parts of it from
 * memory. Both the constructor and `Write` leave it bound to unit 0.
 */
#include "host/gl/texture.h"

#include <cstddef>
#include <vector>

namespace host::gl {

Texture::Texture(int width, int height, Format format, Wrap wrap) : width(width), height(height), format(format) {
  const bool isRed = format == Format::Red;
  const GLint wrapping = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, isRed ? GL_R8 : GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);

  // New storage has undefined contents, so it is filled with zeros.
  const std::vector<std::byte> zeros(static_cast<size_t>(width) * height * (isRed ? 1 : 4));
  Write(0, 0, width, height, zeros.data());
}

void Texture::Write(int x, int y, int columns, int rows, const void* texels, int rowLength) {
  Bind();
  // Rows are packed: five red texels take 5 bytes, not 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Zero means that rows are `columns` long. It is set back below, so other uploads do not inherit
  // it.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, format == Format::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                  texels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, object.Name());
}

}  // namespace host::gl
