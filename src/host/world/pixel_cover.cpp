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

void AddPixelsOf(std::span<const Stamp> stamps, const View& view, glm::ivec2 screen, std::vector<Vec4>& cover) {
  const Vec2 perPixel = Vec2(screen) / view.area.Size();
  for (const Stamp& stamp : stamps) {
    const engine::Rect bounds = BoundsOf(stamp, view.pixel);
    const Vec2 low = glm::max(glm::floor((bounds.Min() - view.area.Min()) * perPixel - kRoundingMargin), Vec2(0));
    const Vec2 high = glm::min(glm::ceil((bounds.Max() - view.area.Min()) * perPixel + kRoundingMargin), Vec2(screen));
    if (low.x < high.x && low.y < high.y) cover.emplace_back(low, high);
  }
}

std::vector<Vec4> Disjoint(std::span<const Vec4> cover) {
  std::vector<Vec4> disjoint;
  for (Vec4 rectangle : cover) {
    // Whatever this one overlaps joins it, and what the two together then overlap, until it overlaps nothing more.
    for (auto other = disjoint.begin(); other != disjoint.end();) {
      if (Overlap(*other, rectangle)) {
        rectangle = Vec4(glm::min(Vec2(*other), Vec2(rectangle)),
                         glm::max(Vec2(other->z, other->w), Vec2(rectangle.z, rectangle.w)));
        disjoint.erase(other);
        other = disjoint.begin();
      } else {
        ++other;
      }
    }
    disjoint.push_back(rectangle);
  }
  return disjoint;
}

}  // namespace host
