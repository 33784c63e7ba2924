/*
 * Copies rows between the screen and a framebuffer with blits, upside down on the way in and
 * upright again on the way out. Both directions bind one side only and expect the screen to be
 * bound on the other.
 */
#include "host/gl/screen_copy.h"

#include <GLES2/gl2ext.h>

#include <cstring>

namespace host::gl {
namespace {

/// The screen's own framebuffer.
constexpr GLuint kScreen = 0;

/// Whether the driver takes textures in the byte order of most windows.
bool HasBgra() {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions != nullptr && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") != nullptr;
}

}  // namespace

ScreenCopy::ScreenCopy(int width, int height) : width(width), height(height) {
  glBindTexture(GL_TEXTURE_2D, colors.Name());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  if (HasBgra()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Name(), 0);
  }
  // Not every driver that reads such a texture draws into one.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Name(), 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
}

void ScreenCopy::Keep(int firstRow, int rows) const {
  if (rows <= 0) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
  // The swapped target rows turn the copy over: at a height of 100, rows 10 to 30 land on 90 down
  // to 70.
  glBlitFramebuffer(0, firstRow, width, firstRow + rows, 0, height - firstRow, width, height - firstRow - rows,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
}

void ScreenCopy::Show(DrawCount& count) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  // The source runs from the top down, which undoes the turn made by `Keep`.
  glBlitFramebuffer(0, height, width, 0, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
  count.AddCall(2);
}

}  // namespace host::gl
