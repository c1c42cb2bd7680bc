/*
 * Tests the child process runner with sh. Start launches argv with exactly the given environment,
 * Poll is called until it returns false, and then ExitCode and Output give the result.
 */
#include "platform/sdl/ChildProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Polls until the child has ended, as the window's loop does between frames.
void RunToEnd(ChildProcess& child) {
  while (child.Poll()) usleep(1000);
}

TEST(ChildProcess, CollectsOutputAndExitCode) {
  ChildProcess child;
  ASSERT_TRUE(
      child.Start({"sh", "-c", "printf '%s\\n' \"$1\"; exit 3", "sh", "/tmp/\xC3\x85sa bild.png"},
                  {"PATH=/usr/bin:/bin"}));
  RunToEnd(child);
  EXPECT_EQ(child.ExitCode(), 3);
  EXPECT_EQ(child.Output(), "/tmp/\xC3\x85sa bild.png\n");
}

TEST(ChildProcess, OutputLargerThanThePipeDoesNotStallTheChild) {
  // Far more than a pipe buffers: the child only ends if it is read meanwhile.
  ChildProcess child;
  ASSERT_TRUE(
      child.Start({"sh", "-c", "head -c 1000000 /dev/zero | tr '\\0' x"}, {"PATH=/usr/bin:/bin"}));
  RunToEnd(child);
  EXPECT_EQ(child.ExitCode(), 0);
  EXPECT_EQ(child.Output(), std::string(1000000, 'x'));
}

TEST(ChildProcess, GetsExactlyTheGivenEnvironment) {
  ChildProcess child;
  // With no PATH given, sh is named by full path; HOME is absent from the environment, so the
  // script prints unset.
  ASSERT_TRUE(child.Start({"/bin/sh", "-c", "printf '%s|%s' \"$NO_AT_BRIDGE\" \"${HOME-unset}\""},
                          {"NO_AT_BRIDGE=1"}));
  RunToEnd(child);
  EXPECT_EQ(child.Output(), "1|unset");
}

TEST(ChildProcess, MissingProgramIsNotStarted) {
  ChildProcess child;
  EXPECT_FALSE(child.Start({"velmora-no-such-program"}, {}));
  // A failed Start leaves nothing to poll.
  EXPECT_FALSE(child.Poll());
}

TEST(ChildProcess, SignalEndsWithoutAnExitCode) {
  ChildProcess child;
  ASSERT_TRUE(child.Start({"sh", "-c", "kill -TERM $$"}, {"PATH=/usr/bin:/bin"}));
  RunToEnd(child);
  // A child ended by a signal reports -1 rather than an exit code.
  EXPECT_EQ(child.ExitCode(), -1);
}

}  // namespace
