/*
 * Finds room for a picture on the shelves and uploads it there.
 */
#include "host/ui/atlas.h"

#include <algorithm>

namespace host {

std::optional<glm::ivec2> Shelves::Place(int width, int height) {
  if (shelfX + width > side) {
    shelfY += shelfHeight;
    shelfX = shelfHeight = 0;
  }
  if (width > side || shelfY + height > side) return std::nullopt;
  const glm::ivec2 corner(shelfX, shelfY);
  shelfX += width;
  shelfHeight = std::max(shelfHeight, height);
  return corner;
}

std::optional<engine::Vec4> Atlas::Add(int width, int height, const void* texels) {
  const std::optional<glm::ivec2> corner = shelves.Place(width, height);
  if (!corner) return std::nullopt;
  texture.Write(corner->x, corner->y, width, height, texels);
  // The picture's top row is written at the lowest y, so its bottom has the larger coordinate: 8
  // by 6 texels at (0, 0) give (1, 5, 7, 1) before the division.
  const engine::Vec4 corners(corner->x + 1, corner->y + height - 1, corner->x + width - 1, corner->y + 1);
  return corners / static_cast<float>(texture.Width());
}

}  // namespace host
