#pragma once

#include <optional>

#include "engine/core/math.h"
#include "host/gl/texture.h"

namespace host {

/// Room in a square, handed out row upon row: each rectangle goes to the right of the last, or on a new shelf above
/// the tallest of the row when it no longer fits. Room is never given back, only all of it at once.
class Shelves {
 public:
  explicit Shelves(int side) : side(side) {}

  /// The bottom left corner of the room for a rectangle of that size, or nothing when there is none.
  std::optional<glm::ivec2> Place(int width, int height);
  void Clear() { shelfX = shelfY = shelfHeight = 0; }

 private:
  int side;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

/// A square texture that small pictures are packed into, on shelves, so that one call can draw any mix of them.
class Atlas {
 public:
  Atlas(int side, gl::Texture::Format format) : texture(side, side, format), shelves(side) {}

  /// Stores a picture given from its top row down. Gives the texture coordinates of its bottom left and top right
  /// corners, or nothing when there is no room. Filtering reads a texel beyond what is shown, so the picture's
  /// outermost texels are a frame that the coordinates leave out.
  std::optional<engine::Vec4> Add(int width, int height, const void* texels);

  /// Frees all room. Coordinates given so far mean nothing afterwards.
  void Clear() { shelves.Clear(); }

  void Bind(int unit) const { texture.Bind(unit); }

 private:
  gl::Texture texture;
  Shelves shelves;
};

}  // namespace host
