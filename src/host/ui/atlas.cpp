#include "host/ui/atlas.h"

#include <algorithm>

namespace host {

std::optional<engine::Vec4> Atlas::Add(int width, int height, const void* texels) {
  const int side = texture.Width();
  if (shelfX + width > side) {
    shelfY += shelfHeight;
    shelfX = shelfHeight = 0;
  }
  if (width > side || shelfY + height > side) return std::nullopt;

  texture.Write(shelfX, shelfY, width, height, texels);
  const engine::Vec4 corners(shelfX + 1, shelfY + height - 1, shelfX + width - 1, shelfY + 1);
  shelfX += width;
  shelfHeight = std::max(shelfHeight, height);
  return corners / static_cast<float>(side);
}

}  // namespace host
