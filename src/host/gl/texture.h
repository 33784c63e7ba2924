#pragma once

#include "host/gl/object.h"

namespace host::gl {

/// A two-dimensional texture of fixed size with eight bits to a channel, filtered linearly.
class Texture {
 public:
  enum class Format { Red, Rgba };
  enum class Wrap { Clamp, Repeat };

  /// The texture starts out as all zeros.
  Texture(int width, int height, Format format, Wrap wrap = Wrap::Clamp);

  /// Replaces a rectangle of texels. `rowLength` counts the texels from one row of `texels` to the next; 0 means
  /// `columns`.
  void Write(int x, int y, int columns, int rows, const void* texels, int rowLength = 0);

  void Bind(int unit = 0) const;

  GLuint Name() const { return object.Name(); }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  TextureObject object;
  int width;
  int height;
  Format format;
};

}  // namespace host::gl
