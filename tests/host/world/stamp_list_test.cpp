#include "host/world/stamp_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/world/view.h"

namespace host {
namespace {

using engine::Vec2;

TEST(StampListTest, OnlyWhatLiesWhollyOutsideTheViewIsLeftOut) {
  const View view{{0, 0, 10, 10}, 0.01F};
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
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace host
