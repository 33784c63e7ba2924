#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playtest/players/frame_times.h"
#include "playtest/players/timeline.h"

namespace playtest {
namespace {

TEST(FrameTimesTest, ThePercentileLeavesOutJustTheSlowestShare) {
  FrameTimes times;
  EXPECT_EQ(times.Percentile(0.99), 0);
  for (int i = 1; i <= 990; ++i) times.Add(i % 2 == 0 ? 200 : 0);
  for (int i = 1; i <= 10; ++i) times.Add(1e9);
  EXPECT_NEAR(times.Percentile(0.99), 201, 1);
  EXPECT_GT(times.Percentile(0.991), 1e7);
  EXPECT_DOUBLE_EQ(times.Mean(), 1e7 + 99);
}

TEST(TimelineTest, OnlyARoomAnAntOrAnUpgradeEndsAWait) {
  std::vector<std::string> lines;
  Timeline timeline([&](const std::string& line) { lines.push_back(line); });
  Progress now{.areasOpen = 3, .areas = 9, .antSlots = 4};
  timeline.Note(0, now);
  now.areasOpen = 4;
  timeline.Note(60, now);
  now.wave = now.gems = now.tutorialPhase = 2;
  timeline.Note(150, now);
  now.antsByKind[2] = 1;
  timeline.Note(240, now);
  EXPECT_EQ(lines.back(), "   4.0   4/9    1/4      2      2         0  ant: fighter 1");
  timeline.Finish(300);
  EXPECT_EQ(lines.back(), "longest wait for a new room, ant or upgrade: 3.0 minutes, from minute 1.0");
}

}  // namespace
}  // namespace playtest
