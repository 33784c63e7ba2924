/*
 * Draws stamps with the shipped shader into an offscreen picture and compares whole pictures, so
 * that a shape is judged against another way of drawing it instead of stored pixels.
 * LargestDifference draws both lists one after the other through the same program, buffer and
 * view. The last test looks at the list alone and needs no drawing.
 */
#include "host/world/stamp_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/content/content.h"
#include "host/gl/draw_count.h"
#include "host/gl/program.h"
#include "host/gl/quad_buffer.h"
#include "host/offscreen.h"
#include "host/world/view.h"

namespace host {
namespace {

using engine::Color;
using engine::Vec2;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

class DrawingStamps : public ::testing::Test {
 protected:
  /// The picture of `stamps` over a plain ground, from the top row down.
  std::vector<std::uint8_t> Draw(const StampList& stamps) {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.3F, 0.5F, 0.2F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // This blending takes colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    view.Use(program);
    gl::DrawCount count;
    quads.Draw(stamps.Stamps(), count);
    // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return offscreen.Pixels();
  }

  /// The largest difference of any channel of any pixel between the pictures of two lists.
  int LargestDifference(const StampList& a, const StampList& b) {
    const std::vector<std::uint8_t> first = Draw(a);
    const std::vector<std::uint8_t> second = Draw(b);
    int largest = 0;
    for (std::size_t i = 0; i < first.size(); ++i) largest = std::max(largest, std::abs(first[i] - second[i]));
    return largest;
  }

  // Declared first, so that it stands before the program and the buffer are built.
  Offscreen offscreen{kWidth, kHeight};
  gl::Program program{std::filesystem::path(engine::Content::ShippedFolder()) / "shaders" / "stamp"};
  gl::QuadBuffer quads;
  // Ten pixels to a unit, with the origin in the middle.
  View view{.area = {-8, -6, 16, 12}, .pixel = 0.1F};
};

TEST_F(DrawingStamps, AQuadHoldsAllOfItsShapeToTheLastPartPixel) {
  const Paint lit{.color = Color{0.9F, 0.4F, 0.1F, 1}, .outline = 0.12F, .shade = 1, .gloss = 1};
  const Paint flat{.color = Color{0.2F, 0.3F, 0.9F, 0.8F}};
  const Vec2 slanted = glm::normalize(Vec2(3, 1));
  // Several shapes are thinner than a pixel of 0.1, such as the lines of radius 0.03, and others
  // are slanted, outlined or half transparent.
  StampList tight;
  tight.AddOval({{-5, 3}, {1.5F, 0.8F}, slanted}, lit);
  tight.AddOval({{-2.2F, 3.6F}, {0.14F, 0.06F}}, flat);
  tight.AddDome({{1, 3}, {1.2F, 1}}, glm::normalize(Vec2(1, 2)), 0.4F, lit);
  tight.AddRing({{5, 3}, {1.4F, 1.1F}}, 0.07F, 0, {1, 0}, flat);
  tight.AddRing({{-5, -1}, {1.2F, 1.2F}}, 0.05F, 9, {0, 1}, lit);
  tight.AddLine(std::array{Vec2(-2, -2), Vec2(0, -0.5F), Vec2(2, -2.5F)}, {0.3F, 0.04F}, lit);
  tight.AddLine(std::array{Vec2(3, -1), Vec2(6.5F, -1.3F)}, {0.03F, 0.03F}, flat);
  tight.AddPolygon(std::array{Vec2(-6, -5), Vec2(-3, -5.5F), Vec2(-4, -3)}, 0.2F, lit);
  tight.AddPolygon(std::array{Vec2(1, -5), Vec2(5, -5), Vec2(5.5F, -4), Vec2(2, -3.5F)}, 0, flat);

  // The shape of a stamp does not depend on its box, which only sizes its quad.
  StampList loose;
  for (Stamp stamp : tight.Stamps()) {
    // Moves each side of the box outwards by 0.5. Had the tight quad cut off any of its shape, the
    // wider one would show it. The loop works on a copy, so the tight list stays as it was.
    stamp.box += engine::Vec4(-0.5F, -0.5F, 0.5F, 0.5F);
    loose.Append({&stamp, 1});
  }
  EXPECT_LE(LargestDifference(tight, loose), 1);
}

TEST_F(DrawingStamps, ATriangleWhoseCornersMeetIsALineOrADot) {
  const Paint paint{.color = Color{0.8F, 0.1F, 0.5F, 1}, .outline = 0.1F};
  const Vec2 from(-3, -1);
  const Vec2 to(4, 2.5F);
  // Two equal corners at either end, a middle corner on the straight line, the reverse direction,
  // and three equal corners. With no area left, the rounding of 0.6 is what remains to be seen,
  // hence a line or an oval of that radius.
  const struct {
    std::array<Vec2, 3> corners;
    bool isDot;
  } cases[] = {
      {{from, from, to}, false}, {{from, to, to}, false},    {{from, (from + to) / 2.0F, to}, false},
      {{to, from, from}, false}, {{from, from, from}, true},
  };
  for (const auto& [corners, isDot] : cases) {
    StampList triangle;
    triangle.AddPolygon(corners, 0.6F, paint);
    StampList same;
    if (isDot) {
      same.AddOval({from, Vec2(0.6F)}, paint);
    } else {
      same.AddLine(std::array{from, to}, Vec2(0.6F), paint);
    }
    EXPECT_LE(LargestDifference(triangle, same), 2) << corners[1].x << " " << corners[1].y;
  }
}

TEST(StampListTest, OnlyWhatLiesWhollyOutsideTheViewIsLeftOut) {
  const View view{{0, 0, 10, 10}, 0.01F};
  // With a radius of 0.5, a dot at 10.4 still reaches in to 9.9, while one at 10.6 ends at 10.1.
  // The last dot counts as seen because its bounds reach in by 0.05 on both axes, although the
  // corner is about 0.64 from its centre.
  const struct {
    Vec2 center;
    bool isSeen;
  } cases[] = {
      {{5, 5}, true},      {{10.4F, 5}, true},      {{10.6F, 5}, false},      {{5, -0.45F}, true},
      {{5, -0.6F}, false}, {{-0.6F, -0.6F}, false}, {{-0.45F, 10.45F}, true},
  };
  StampList stamps;
  for (const auto& [center, isSeen] : cases) stamps.AddOval({.center = center, .radii = Vec2(0.5F)}, {});
  stamps.LeaveOutUnseen(view);

  std::vector<Vec2> seen;
  for (const Stamp& stamp : stamps.Stamps()) seen.emplace_back(stamp.frame.x, stamp.frame.y);
  std::vector<Vec2> expected;
  for (const auto& [center, isSeen] : cases) {
    if (isSeen) expected.push_back(center);
  }
  // Compares exactly and in order, so leaving stamps out must neither move nor reorder the rest.
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace host
