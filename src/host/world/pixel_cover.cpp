#include "host/world/pixel_cover.h"

#include <algorithm>
#include <cmath>

#include "host/world/view.h"

namespace host {
namespace {

using engine::Vec2;
using engine::Vec4;

/// A share of a pixel that covers the rasteriser's rounding at the edge of a quad.
constexpr float kRoundingMargin = 0.5F;

bool Overlap(const Vec4& a, const Vec4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

}  // namespace

std::vector<Vec4> PixelCover(std::span<const Stamp> stamps, const View& view, glm::ivec2 screen) {
  const Vec2 perPixel = Vec2(screen) / view.area.Size();
  const Vec2 high(screen);
  std::vector<Vec4> cover;
  for (const Stamp& stamp : stamps) {
    const engine::Rect bounds = BoundsOf(stamp, view.pixel);
    const Vec2 low = glm::max(glm::floor((bounds.Min() - view.area.Min()) * perPixel - kRoundingMargin), Vec2(0));
    const Vec2 top = glm::min(glm::ceil((bounds.Max() - view.area.Min()) * perPixel + kRoundingMargin), high);
    if (low.x >= top.x || low.y >= top.y) continue;
    Vec4 rectangle(low, top);
    // Whatever this one overlaps joins it, and what the two together then overlap, until it overlaps nothing more.
    for (auto other = cover.begin(); other != cover.end();) {
      if (Overlap(*other, rectangle)) {
        rectangle = Vec4(glm::min(Vec2(*other), Vec2(rectangle)),
                         glm::max(Vec2(other->z, other->w), Vec2(rectangle.z, rectangle.w)));
        cover.erase(other);
        other = cover.begin();
      } else {
        ++other;
      }
    }
    cover.push_back(rectangle);
  }
  return cover;
}

}  // namespace host
