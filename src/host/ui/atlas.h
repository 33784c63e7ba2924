#pragma once

#include <optional>

#include "engine/core/math.h"
#include "host/gl/texture.h"

namespace host {

/// A square texture that small pictures are packed into, on shelves, so that one call can draw any mix of them.
class Atlas {
 public:
  Atlas(int side, gl::Texture::Format format) : texture(side, side, format) {}

  /// Stores a picture given from its top row down. Gives the texture coordinates of its bottom left and top right
  /// corners, or nothing when there is no room. Filtering reads a texel beyond what is shown, so the picture's
  /// outermost texels are a frame that the coordinates leave out.
  std::optional<engine::Vec4> Add(int width, int height, const void* texels);

  /// Frees all room. Coordinates given so far mean nothing afterwards.
  void Clear() { shelfX = shelfY = shelfHeight = 0; }

  void Bind(int unit) const { texture.Bind(unit); }

 private:
  gl::Texture texture;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

}  // namespace host
