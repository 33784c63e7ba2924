/*
 * Feeds hand-made frame times and Progress values to FrameTimes, Timeline and Measures and checks
 * the figures they report, without running the game. One test tells Timeline and Measures the same
 * moments, since the wait that the one prints must match the stall that the other computes. Finish
 * closes the wait that is still running, so it comes before the final figure is read.
 */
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
  // This makes 1000 frames: 495 of 0, 495 of 200 and 10 of 1e9. The share 0.99 leaves out exactly
  // those ten and 0.991 lets one in. The mean is (495 * 200 + 10 * 1e9) / 1000 = 1e7 + 99.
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
  // Were any of these news, the longest wait would be 90 seconds. Instead it runs from second 60
  // to 240, which is 3.0 minutes from minute 1.0.
  now.wave = now.gems = now.tutorialPhase = 2;
  timeline.Note(150, now);
  now.antsByKind[2] = 1;
  timeline.Note(240, now);
  EXPECT_EQ(lines.back(), "   4.0   4/9    1/4      2      2         0  ant: fighter 1");
  timeline.Finish(300);
  EXPECT_EQ(lines.back(), "longest wait in play for a new room, ant or upgrade: 3.0 minutes, from minute 1.0");
}

// A stall is play time without a new room, ant or upgrade. A wave is no news, and a break pauses the count; the
// timeline marks the breaks, so that the figure can be worked out again from it.
TEST(MeasuresTest, AStallCountsPlayTimeToTheNextNewsAndTheTimelineMarksEachBreak) {
  Measures measures;
  std::vector<std::string> lines;
  Timeline timeline([&](const std::string& line) { lines.push_back(line); });
  Progress now{.areas = 9, .antSlots = 4};
  const struct {
    double seconds;
    bool isAtPlay;
    int wave;
    int areasOpen;
  } moments[] = {
      {0, true, 0, 0},     {100, true, 1, 0},  {300, true, 2, 0},  {301, false, 2, 0},
      {2000, false, 5, 0}, {2001, true, 5, 0}, {2200, true, 6, 1}, {2230, true, 6, 1},
      {2300, false, 6, 1}, {4000, true, 6, 1}, {4100, true, 6, 1},
  };
  // The stretch before a moment counts by the state at the moment before it: 300 to 301 is play,
  // 2000 to 2001 is not.
  for (const auto& moment : moments) {
    now.wave = moment.wave;
    now.areasOpen = moment.areasOpen;
    measures.Note(moment.seconds, 1, now, moment.isAtPlay, {});
    timeline.Note(moment.seconds, now, moment.isAtPlay);
  }
  // From the start to the room: 301 seconds before the break and 199 after it, waves or not.
  EXPECT_DOUBLE_EQ(measures.StallMinutesMax(), 500.0 / 60);
  measures.Finish(4500);
  timeline.Finish(4500);
  // From the room: 100 seconds before the second break and 500 after it.
  EXPECT_DOUBLE_EQ(measures.StallMinutesMax(), 600.0 / 60);
  EXPECT_EQ(lines.back(), "longest wait in play for a new room, ant or upgrade: 10.0 minutes, from minute 36.7");
  std::vector<std::string> events;
  for (const std::string& line : lines) {
    if (line.ends_with("break") || line.ends_with("back")) events.push_back(line.substr(line.rfind(' ') + 1));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"break", "back", "break", "back"}));

  now.isTutorialOver = false;
  Measures tutorial;
  tutorial.Note(0, 1, now, true, {});
  now.isTutorialOver = true;
  tutorial.Note(230, 1, now, true, {});
  EXPECT_EQ(tutorial.TutorialSeconds(), 230);

  EXPECT_FALSE(measures.StuckShare());
  const engine::Vec3 wall{1, 0, -2};
  for (int frame = 0; frame < 40; ++frame) {
    measures.Note(3000 + frame * 0.1, 0.1F, now, true, {.push = 0.8F, .asked = 3, .made = 0.7F, .where = wall});
  }
  // A push of 0.8 counts and one of 0.79 does not, even when nothing comes of it. Making 0.7 of 3
  // is stuck and 0.8 of 3 is not, so the share is 4 seconds out of 4 + 6.
  for (int frame = 0; frame < 60; ++frame) {
    measures.Note(3004 + frame * 0.1, 0.1F, now, true, {.push = 1, .asked = 3, .made = 0.8F});
    measures.Note(3004 + frame * 0.1, 0.1F, now, true, {.push = 0.79F, .asked = 3, .made = 0});
  }
  EXPECT_NEAR(*measures.StuckShare(), 0.4, 1e-6);
  ASSERT_EQ(measures.Snags().size(), 1);
  EXPECT_EQ(measures.Snags()[0].where, wall);
  EXPECT_NEAR(measures.Snags()[0].seconds, 4, 1e-6);

  const Motion still{};
  // The tutorial is already over at the first note, so its end was never seen and has no time.
  Measures onAnOldSave;
  onAnOldSave.Note(0, 1, now, true, still);
  onAnOldSave.Note(1, 1, now, true, still);
  EXPECT_FALSE(onAnOldSave.TutorialSeconds());
}

}  // namespace
}  // namespace playtest
