#include "host/gl/screen_copy.h"

namespace host::gl {
namespace {

/// The screen's own framebuffer.
constexpr GLuint kScreen = 0;

void Copy(GLuint from, GLuint to, int firstRow, int width, int rows) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  const int lastRow = firstRow + rows;
  glBlitFramebuffer(0, firstRow, width, lastRow, 0, firstRow, width, lastRow, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
}

}  // namespace

ScreenCopy::ScreenCopy(int width, int height) : width(width), height(height) {
  glBindRenderbuffer(GL_RENDERBUFFER, colors.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors.Name());
  glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
}

void ScreenCopy::Keep(int firstRow, int rows) const {
  if (rows > 0) Copy(kScreen, framebuffer.Name(), firstRow, width, rows);
}

void ScreenCopy::Show(DrawCount& count) const {
  Copy(framebuffer.Name(), kScreen, 0, width, height);
  count.AddCall(2);
}

}  // namespace host::gl
