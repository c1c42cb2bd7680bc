/*
 * Checks DisplayModeSwitcher against a HeadlessDisplay that records every mode it tests and every
 * mode it applies. The tests cover the order in which matching modes are tried, whether the
 * refresh rate is passed along, failure when nothing matches or passes, and what Restore goes back
 * to.
 */
#include "app/DisplayModeSwitcher.h"

#include <gtest/gtest.h>

#include "platform/Area.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

const DisplayMode k800x600at60{800, 600, 16, 60};
const DisplayMode k800x600at75{800, 600, 16, 75};
const DisplayMode k800x600at85{800, 600, 16, 85};

TEST(DisplayModeSwitcherTest, TriesTheHighestRefreshRateFirstAndTakesTheFirstThatPasses) {
  HeadlessDisplay display;
  display.modes = {
      {640, 480, 16, 60}, k800x600at60, k800x600at75, k800x600at85, {800, 600, 32, 100}};
  // The 85 Hz mode fails its test, so the switcher moves on to 75 Hz and applies that one. The
  // 640x480 mode and the 32-bit mode are never tested, because they do not match the requested
  // size and depth.
  display.failingTests = {k800x600at85};
  DisplayModeSwitcher switcher(display);
  ASSERT_TRUE(switcher.ChangeTo(Area::kWidth, Area::kHeight, 16, false));
  ASSERT_EQ(display.tested.size(), 2u);
  EXPECT_EQ(display.tested[0].first, k800x600at85);
  EXPECT_EQ(display.tested[1].first, k800x600at75);
  ASSERT_EQ(display.applied.size(), 1u);
  EXPECT_EQ(display.applied[0].first, k800x600at75);
  EXPECT_TRUE(display.applied[0].second);  // with its refresh rate
}

TEST(DisplayModeSwitcherTest, NoTopFrequencyLeavesTheRefreshRateOut) {
  HeadlessDisplay display;
  display.modes = {k800x600at60};
  DisplayModeSwitcher switcher(display);
  // The last argument is true here, and the refresh rate is then left out of both the test and the
  // change.
  ASSERT_TRUE(switcher.ChangeTo(Area::kWidth, Area::kHeight, 16, true));
  EXPECT_FALSE(display.tested[0].second);
  EXPECT_FALSE(display.applied[0].second);
}

TEST(DisplayModeSwitcherTest, FailsWithoutAMatchingModeOrWhenEveryTestFails) {
  HeadlessDisplay display;
  display.modes = {k800x600at60, {800, 600, 24, 60}};
  display.failingTests = {k800x600at60};
  DisplayModeSwitcher switcher(display);
  // 32 bits matches no mode at all, and 16 bits matches one mode whose test fails, so neither call
  // applies anything.
  EXPECT_FALSE(switcher.ChangeTo(Area::kWidth, Area::kHeight, 32, false));
  EXPECT_FALSE(switcher.ChangeTo(Area::kWidth, Area::kHeight, 16, false));
  EXPECT_TRUE(display.applied.empty());
}

TEST(DisplayModeSwitcherTest, RestoreReturnsToTheKeptModeOrElseToTheDesktopMode) {
  HeadlessDisplay display;
  const DisplayMode desktop = display.current;
  display.modes = {k800x600at60};
  DisplayModeSwitcher switcher(display);
  ASSERT_TRUE(switcher.ChangeTo(Area::kWidth, Area::kHeight, 16, false));
  // After a successful change, Restore returns to the mode that was current before it, not to the
  // desktop reset.
  switcher.Restore();
  EXPECT_TRUE(display.restored);
  EXPECT_EQ(display.current, desktop);
  EXPECT_FALSE(display.resetToDesktop);

  HeadlessDisplay windowed;  // nothing was changed, so nothing was kept
  DisplayModeSwitcher unused(windowed);
  unused.Restore();
  EXPECT_FALSE(windowed.restored);
  EXPECT_TRUE(windowed.resetToDesktop);
}

}  // namespace
