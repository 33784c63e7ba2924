/*
 * Checks how stamps and ready-made bands turn into a few whole-pixel rectangles that do not
 * overlap. AddPixelsOf appends the stamps' pixels to the bands, and Disjoint then joins what
 * overlaps.
 */
#include "host/world/pixel_cover.h"

#include <gtest/gtest.h>

#include "host/world/view.h"

namespace host {
namespace {

using engine::Vec2;
using engine::Vec4;

constexpr glm::ivec2 kScreen{100, 80};
/// A pixel is one unit of the picture plane, and the view starts at (-10, -10).
const View kView{{-10, -10, 100, 80}, 1};

/// Round stamps, each at x and y of radius z.
StampList Dots(std::initializer_list<engine::Vec3> dots) {
  StampList list;
  for (const engine::Vec3& dot : dots) list.AddOval({.center = Vec2(dot), .radii = Vec2(dot.z)}, {});
  return list;
}

// A rectangle here is its low corner in x and y and its high corner in z and w. Shared edges count
// as held.
bool Holds(const Vec4& outer, const Vec4& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.z >= inner.z && outer.w >= inner.w;
}

// A dot at 10 of radius 5 covers pixels 15 to 25. In the fourth case the small dot touches neither
// large one, but does lie in the rectangle around both, so joining has to go on after a first
// merge. Bands are given in pixels already: 18 to 22 crosses the dots at y = 10, and 30 to 32
// misses them.
TEST(PixelCoverTest, HoldsEveryStampAndRectangleInWholePixelsOnTheScreenWithoutOverlapping) {
  const struct {
    const char* what;
    StampList stamps;
    std::size_t rectangles;
    std::vector<Vec4> more;
  } cases[] = {
      {"apart", Dots({{10, 10, 5}, {50, 40, 5}}), 2},
      {"overlapping", Dots({{10, 10, 5}, {18, 10, 5}}), 1},
      {"joined by a third", Dots({{0, 10, 5}, {24, 10, 5}, {12, 10, 7}}), 1},
      {"overlapping what two have joined into", Dots({{10, 10, 5}, {6, 25, 1}, {20, 20, 5}}), 1},
      {"across the edge", Dots({{-8, 0, 5}, {88, 68, 5}}), 2},
      {"out of view", Dots({{-30, 0, 5}, {120, 30, 5}}), 0},
      {"a band through some", Dots({{10, 10, 5}, {50, 10, 5}, {50, 40, 5}}), 2, {{0, 18, 100, 22}}},
      {"a band beside them", Dots({{10, 10, 5}, {50, 10, 5}}), 3, {{0, 30, 100, 32}}},
  };
  for (const auto& [what, stamps, rectangles, more] : cases) {
    SCOPED_TRACE(what);
    std::vector<Vec4> all = more;
    AddPixelsOf(stamps.Stamps(), kView, kScreen, all);
    const std::vector<Vec4> cover = Disjoint(all);
    EXPECT_EQ(cover.size(), rectangles);
    for (std::size_t i = 0; i < cover.size(); ++i) {
      EXPECT_EQ(cover[i], glm::round(cover[i]));
      EXPECT_TRUE(Holds({0, 0, kScreen}, cover[i]));
      for (std::size_t j = i + 1; j < cover.size(); ++j) {
        // Strict comparisons, so rectangles may share an edge.
        EXPECT_FALSE(cover[i].x < cover[j].z && cover[j].x < cover[i].z && cover[i].y < cover[j].w &&
                     cover[j].y < cover[i].w);
      }
    }
    // Every pixel whose centre a quad holds, with a rounding of half a pixel to spare.
    for (const Stamp& stamp : stamps.Stamps()) {
      const engine::Rect bounds = BoundsOf(stamp, kView.pixel);
      // As a pixel is one unit, taking off the view's corner gives pixels: 5 to 15 becomes 14.5 to
      // 25.5. What lies off the screen is cut away, since the cover does not reach there.
      const Vec2 low = glm::max(bounds.Min() - kView.area.Min() - 0.5F, Vec2(0));
      const Vec2 high = glm::min(bounds.Max() - kView.area.Min() + 0.5F, Vec2(kScreen));
      if (low.x >= high.x || low.y >= high.y) continue;
      EXPECT_TRUE(std::any_of(cover.begin(), cover.end(), [&](const Vec4& r) { return Holds(r, {low, high}); }));
    }
    for (const Vec4& band : more) {
      EXPECT_TRUE(std::any_of(cover.begin(), cover.end(), [&](const Vec4& r) { return Holds(r, band); }));
    }
  }
}

}  // namespace
}  // namespace host
