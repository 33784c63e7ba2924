#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playtest/players/frame_times.h"
#include "playtest/players/measures.h"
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

TEST(MeasuresTest, AStallEndsWithNewsOrABreakAndOnlyHardPushesCountTowardBeingStuck) {
  Measures measures;
  Progress now{.areas = 9, .antSlots = 4};
  const Motion still{};
  // Seconds, whether the player is at play, and the news of that moment.
  measures.Note(0, 1, now, true, still);
  now.wave = 1;
  measures.Note(100, 1, now, true, still);
  measures.Note(300, 1, now, true, still);
  measures.Note(301, 1, now, false, still);
  measures.Note(2000, 1, now, false, still);
  measures.Note(2001, 1, now, true, still);
  now.areasOpen = 1;
  measures.Note(2200, 1, now, true, still);
  now.isTutorialOver = true;
  measures.Note(2230, 1, now, true, still);
  EXPECT_DOUBLE_EQ(measures.StallMinutesMax(), 201.0 / 60);
  EXPECT_EQ(measures.TutorialSeconds(), 2230);
  measures.Finish(2600);
  EXPECT_DOUBLE_EQ(measures.StallMinutesMax(), 400.0 / 60);

  EXPECT_FALSE(measures.StuckShare());
  const engine::Vec3 wall{1, 0, -2};
  for (int frame = 0; frame < 40; ++frame) {
    measures.Note(3000 + frame * 0.1, 0.1F, now, true, {.push = 0.8F, .asked = 3, .made = 0.7F, .where = wall});
  }
  for (int frame = 0; frame < 60; ++frame) {
    measures.Note(3004 + frame * 0.1, 0.1F, now, true, {.push = 1, .asked = 3, .made = 0.8F});
    measures.Note(3004 + frame * 0.1, 0.1F, now, true, {.push = 0.79F, .asked = 3, .made = 0});
  }
  EXPECT_NEAR(*measures.StuckShare(), 0.4, 1e-6);
  ASSERT_EQ(measures.Snags().size(), 1);
  EXPECT_EQ(measures.Snags()[0].where, wall);
  EXPECT_NEAR(measures.Snags()[0].seconds, 4, 1e-6);

  Measures onAnOldSave;
  onAnOldSave.Note(0, 1, now, true, still);
  onAnOldSave.Note(1, 1, now, true, still);
  EXPECT_FALSE(onAnOldSave.TutorialSeconds());
}

}  // namespace
}  // namespace playtest
