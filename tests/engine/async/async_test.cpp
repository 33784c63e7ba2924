/*
 * Checks tasks, tweens and timers by the order in which they append words to one string. Ask
 * awaits Answer, and a Finally in each leaves a mark when its coroutine ends, whether by a result,
 * an error or cancelling. Each piece of work is bound to an owner or a token that can end it
 * early.
 */
#include "engine/async/task.h"
#include "engine/async/tween.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class Async : public test::SceneTest {
 protected:
  void SetUp() override { Load("[{name: Owner}]"); }
  static SceneObject* TheOwner() { return &Find("Owner"); }

  TaskOf<int> Answer() {
    const Finally cleanUp([this] { trace += "inner "; });
    co_await Until([this] { return isReady; });
    if (shouldFail) throw std::runtime_error("it broke");
    co_return 42;
  }

  Task Ask() {
    const Finally cleanUp([this] { trace += "outer "; });
    trace += "asked ";
    const int answer = co_await Answer();
    trace += std::to_string(answer) + " ";
  }

  std::string trace;
  bool isReady = false;
  bool shouldFail = false;
};

TEST_F(Async, ATaskRunsToItsFirstWaitAndGoesOnWhileTimeStandsStill) {
  Time().SetScale(0);
  isReady = true;
  StartTask(TheOwner(), Ask());
  // The condition already holds, yet Until gives way once; the rest runs in the next frame.
  EXPECT_EQ(trace, "asked ");
  Step();
  EXPECT_EQ(trace, "asked inner 42 outer ");
}

TEST_F(Async, CancellingOrAnErrorUnwindsATask) {
  CancelSource source;
  StartTask(source.Token(), Ask());
  StartTask(TheOwner(), Ask());
  source.Cancel();
  TheOwner()->Destroy();
  Step();
  // The inner coroutine unwinds before the one awaiting it, and 42 never appears.
  EXPECT_EQ(std::exchange(trace, ""), "asked asked inner outer inner outer ");

  isReady = shouldFail = true;
  StartTask(Owner::Nobody(), Ask());
  Step();
  EXPECT_EQ(trace, "asked inner outer ");
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"it broke"});
}

TEST_F(Async, ATweenFollowsItsClockAndEndsOnlyWithItsOwner) {
  float progress = 0;
  Animate(
      TheOwner(), {.seconds = 1, .delay = 0.5F}, [&](float t) { progress = t; }, [&] { trace += "game "; });
  After(TheOwner(), 1, Clock::Real, [&] { trace += "real "; });
  TheOwner()->SetActive(false);
  Time().SetScale(0.5F);
  Wait(2);
  // Two real seconds at half speed are 1 game second; less the delay, half the tween has passed.
  // Easing turns that 0.5 into 0.75.
  EXPECT_NEAR(progress, 0.75F, 0.001F);

  TheOwner()->Destroy();
  // The game time now adds up to 2 s, beyond the 1.5 s the tween needed, so only its owner's end
  // can have kept "game" out.
  Wait(2);
  EXPECT_EQ(trace, "real ");
}

TEST_F(Async, CompletingRunsTheEndAtOnceAndKillingDoesNot) {
  float progress = 0;
  const auto start = [&] {
    return Animate(
        TheOwner(), {.seconds = 1}, [&](float t) { progress = t; }, [&] { trace += "done "; });
  };
  start().Kill();
  Step();
  EXPECT_EQ(progress, 0);

  const Tween tween = start();
  tween.Complete();
  // A second call on a finished tween does nothing, so "done" appears once.
  tween.Complete();
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(trace, "done ");
  EXPECT_FALSE(tween);
}

TEST_F(Async, ATimerCanBeRestartedAndWhatItStartsFirstMovesInTheNextFrame) {
  const Tween timer = Timer(TheOwner(), 0, Clock::Real, [&] {
    trace += "timer ";
    After(TheOwner(), 0, Clock::Real, [&] { trace += "next "; });
  });
  Step();
  timer.Restart();
  Step();
  // The Step before Restart fires nothing: a Timer rests until it is restarted. "next" is missing
  // because an After started during a frame waits for the following one.
  EXPECT_EQ(trace, "timer ");
  Step();
  timer.Restart();
  Step();
  EXPECT_EQ(trace, "timer next timer ");
}

}  // namespace
}  // namespace engine
