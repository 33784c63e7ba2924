#pragma once

#include "host/gl/draw_count.h"
#include "host/gl/object.h"

namespace host::gl {

/// A picture of the screen's size kept off the screen: rows of what was drawn are copied into it, and the whole of it
/// is copied back over the screen in a later frame. Both copies are exact, pixel for pixel.
///
/// It holds the rows upside down. The driver keeps a window's rows from the top and those of a framebuffer object from
/// the bottom, so a picture stored the other way round is copied without turning it over, and in the window's own
/// layout of bytes where the driver offers it: then a software renderer copies plain memory instead of running a
/// shader.
class ScreenCopy {
 public:
  ScreenCopy(int width, int height);

  /// Copies `rows` rows of the screen, from `firstRow` up, into the picture.
  void Keep(int firstRow, int rows) const;

  /// Copies the whole picture over the screen. It counts as a call, of two triangles.
  void Show(DrawCount& count) const;

  int Width() const { return width; }
  int Height() const { return height; }

 private:
  int width;
  int height;
  TextureObject colors;
  FramebufferObject framebuffer;
};

}  // namespace host::gl
