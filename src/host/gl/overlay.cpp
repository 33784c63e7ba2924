/*
 * Keeps a texture behind a framebuffer and draws it to the screen as textured quads. The picture
 * is filled between `BeginDrawing` and `EndDrawing`, after which `Show` can lay it down in any
 * number of frames.
 */
#include "host/gl/overlay.h"

namespace host::gl {
namespace {

/// The screen's own framebuffer.
constexpr GLuint kScreen = 0;

}  // namespace

Overlay::Overlay(const std::filesystem::path& program) : program(program) {}

void Overlay::BeginDrawing() {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const glm::ivec2 now(viewport[2], viewport[3]);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  // Storage is made anew only when the viewport's size has changed; otherwise the old picture is
  // still there, and the clear below removes it.
  if (now != size) {
    size = now;
    glBindTexture(GL_TEXTURE_2D, colors.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // texelFetch reads without filtering, but a texture without mipmaps must say so to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Name(), 0);
  }
  GLfloat clear[4] = {};
  // The caller's clear colour is put back afterwards, as it is state of the whole context.
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
}

void Overlay::EndDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, kScreen); }

void Overlay::Show(std::span<const engine::Vec4> rectangles, DrawCount& count) {
  // The size is zero until the first `BeginDrawing`, and the division below needs it.
  if (rectangles.empty() || size.x == 0) return;
  program.Use();
  // Clip space is 2 wide, so at a width of 1000 one pixel is 0.002 of it.
  program.Set("uToClip", engine::Vec2(2.0F / static_cast<float>(size.x), 2.0F / static_cast<float>(size.y)));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colors.Name());
  program.Set("uPicture", 0);
  quads.Draw(rectangles, count);
}

}  // namespace host::gl
