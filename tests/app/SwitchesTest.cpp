/*
 * Tests Switches::Parse, which looks for each switch word as a case-sensitive substring of the
 * command line and turns a setfps rate into a frame interval. Also tests JoinCommandLine, which
 * joins the arguments after the program name with spaces into a wide string.
 */
#include "app/Switches.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
  const wchar_t* commandLine;
  bool debug, window, fullFps, noTop;
  int frameIntervalMs;
};

TEST(SwitchesTest, FindsEachSwitchAsCaseSensitiveSubstring) {
  // The interval is 1000 divided by the rate found, truncated: setfps25 gives 40, setfps10 gives
  // 100, setfps60 gives 16 and setfps6 gives 166. With no rate recognised, the interval stays at
  // 10.
  const SwitchCase cases[] = {
      {L"", false, false, false, false, 10},
      {L"debug window", true, true, false, false, 10},
      {L"windowed", false, true, false, false, 10},  // substring rule
      {L"WINDOW Debug", false, false, false, false, 10},
      {L"fullfps notopfreq", false, false, true, true, 10},
      {L"xdebugx", true, false, false, false, 10},
      {L"setfps25", false, false, false, false, 40},
      {L"setfps100", false, false, false, false, 100},  // found as setfps10
      {L"setfps60", false, false, false, false, 16},
      {L"setfps61", false, false, false, false, 166},         // found as setfps6
      {L"setfps3", false, false, false, false, 10},           // below 5: not recognised
      {L"setfps5 setfps30", false, false, false, false, 33},  // the higher rate is tried first
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "command line: \"" << c.commandLine << '"');
    const Switches s = Switches::Parse(c.commandLine);
    EXPECT_EQ(s.debugMode, c.debug);
    EXPECT_EQ(s.windowMode, c.window);
    EXPECT_EQ(s.fullFps, c.fullFps);
    EXPECT_EQ(s.noTopFrequency, c.noTop);
    EXPECT_EQ(s.frameIntervalMs, c.frameIntervalMs);
  }
}

TEST(SwitchesTest, JoinsArgumentsWithSpaces) {
  // The second argument holds UTF-8 bytes, which must come out as the single wide character. With
  // argc 1, only the program name is present and the result is empty.
  char program[] = "velmora", first[] = "debug", second[] = "set\xc3\xa4";
  char* argv[] = {program, first, second};
  EXPECT_EQ(JoinCommandLine(3, argv), L"debug set\u00e4");
  EXPECT_EQ(JoinCommandLine(1, argv), L"");
}

}  // namespace
