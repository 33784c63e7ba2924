#pragma once

#include "host/gl/draw_count.h"
#include "host/gl/object.h"

namespace host::gl {

/// A picture of the screen's size kept off the screen: rows of what was drawn are copied into it, and the whole of it
/// is copied back over the screen in a later frame. Both copies are exact, pixel for pixel.
class ScreenCopy {
 public:
  ScreenCopy(int width, int height);

  /// Copies `rows` rows of the screen, from `firstRow` up, into the same rows of the picture.
  void Keep(int firstRow, int rows) const;

  /// Copies the whole picture over the screen. It counts as a call, of two triangles.
  void Show(DrawCount& count) const;

  int Width() const { return width; }
  int Height() const { return height; }

 private:
  int width;
  int height;
  RenderbufferObject colors;
  FramebufferObject framebuffer;
};

}  // namespace host::gl
