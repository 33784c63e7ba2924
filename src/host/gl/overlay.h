#pragma once

#include <span>

#include "engine/core/math.h"
#include "host/gl/draw_count.h"
#include "host/gl/object.h"
#include "host/gl/program.h"
#include "host/gl/quad_buffer.h"

namespace host::gl {

/// A picture with alpha of the screen's size, kept off the screen and laid over it in later frames.
///
/// It is drawn onto transparent with the blending of premultiplied colours, so that laying it over the screen with that
/// blending gives what drawing the same straight onto the screen would, to a rounding of the eight bits of a channel.
/// Laying it over fetches one texel a pixel, with no filtering, in rectangles of whole pixels.
class Overlay {
 public:
  /// `program` is the stem of the shaders that lay it over the screen.
  explicit Overlay(const std::filesystem::path& program);

  /// Makes the picture, of the size of the viewport, the target of drawing, all transparent. Call `EndDrawing` after.
  void BeginDrawing();
  /// Makes the screen the target again.
  void EndDrawing() const;

  /// Lays the picture over the screen in `rectangles`, the lowest and highest corners in pixels from the bottom left,
  /// in one call. Where two of them overlap it is laid twice.
  void Show(std::span<const engine::Vec4> rectangles, DrawCount& count);

 private:
  Program program;
  QuadBuffer quads;
  TextureObject colors;
  FramebufferObject framebuffer;
  glm::ivec2 size{0};
};

}  // namespace host::gl
