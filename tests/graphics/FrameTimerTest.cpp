#include "graphics/FrameTimer.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"

namespace {

class FrameTimerTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    platform.clock.highResolution = GetParam();
    platform.clock.now = 0xFFFFF000u;  // close to the tick count's wrap
    FrameTimer::ResetSharedAccumulators();
  }
  HeadlessPlatform platform;
};

TEST_P(FrameTimerTest, MeasuresFramesAndWholeSeconds) {
  FrameTimer timer(platform.clock);
  timer.Start();
  EXPECT_EQ(timer.highResolution, GetParam());
  platform.clock.Advance(250);
  timer.Tick();
  EXPECT_FLOAT_EQ(timer.lastFrameSeconds, 0.25f);
  EXPECT_EQ(timer.frames, 1u);
  EXPECT_EQ(timer.currentFps, 0.0f);  // not a whole second yet
  for (int i = 0; i < 5; ++i) {
    platform.clock.Advance(250);
    timer.Tick();
  }
  EXPECT_EQ(timer.wholeSecondsSinceStart, 1);
  EXPECT_FLOAT_EQ(timer.totalSeconds, 1.5f);
  EXPECT_NEAR(timer.Now(), 1.5, 1e-9);
  // The fourth tick completed the first second: 4 frames in 1.0 s.
  EXPECT_FLOAT_EQ(timer.currentFps, 4.0f);
  EXPECT_FLOAT_EQ(timer.averageFps, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(CounterAndTicks, FrameTimerTest, testing::Bool());

TEST(FrameTimerSharedTest, CurrentFpsCountsTheTicksOfAllTimers) {
  HeadlessPlatform platform;
  FrameTimer::ResetSharedAccumulators();
  FrameTimer a(platform.clock), b(platform.clock);
  a.Start();
  b.Start();
  // Frames of 125 ms on the loop's timer, each also ticking another timer.
  for (int i = 0; i < 4; ++i) {
    platform.clock.Advance(125);
    b.Tick();
    a.Tick();
  }
  // The shared seconds sum reached 1.0 after four frames of each: eight ticks in 1 s.
  EXPECT_FLOAT_EQ(a.currentFps, 8.0f);
  EXPECT_FLOAT_EQ(a.averageFps, 8.0f);  // 4 frames in a's own 0.5 s
  EXPECT_EQ(b.currentFps, 0.0f);
}

TEST(FrameTimerSharedTest, ResetZeroesEverything) {
  HeadlessPlatform platform;
  FrameTimer timer(platform.clock);
  timer.Start();
  platform.clock.Advance(2000);
  timer.Tick();
  timer.Reset();
  EXPECT_EQ(timer.frames, 0u);
  EXPECT_EQ(timer.totalSeconds, 0.0f);
  EXPECT_EQ(timer.wholeSecondsSinceStart, 0);
  EXPECT_EQ(timer.currentFps, 0.0f);
}

}  // namespace
