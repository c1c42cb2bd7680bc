/*
 * Runs both name checks of ProfileName over one table of cases. StaysInFolder refuses empty names,
 * "." and "..", either path separator, and control characters such as tab and DEL.
 * IsValidForNewProfile also refuses reserved punctuation, a trailing dot or space, the device
 * names CON, NUL and LPT9 (with or without an extension, but not COM0 or Console), lone
 * surrogates, values past 0x10FFFF, and names over 246 UTF-8 bytes: 246 'a' or 123 'å' pass, one
 * more fails.
 */
#include "data/ProfileName.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileNameTest, NewProfileNamesMustBeSafePortableFileNames) {
  // In every row where staysInFolder is false, validForNew is false too.
  const struct {
    std::wstring name;
    bool staysInFolder, validForNew;
  } cases[] = {
      {L"Anna", true, true},
      {L"Åsa-Zoë 2", true, true},
      {L"..hidden", true, true},
      {L"", false, false},
      {L".", false, false},
      {L"..", false, false},
      {L"a/b", false, false},
      {L"..\\x", false, false},
      {L"tab\there", false, false},
      {L"del\x7f", false, false},
      {L"what?", true, false},
      {L"a:b", true, false},
      {L"x<y>z", true, false},
      {L"\"quoted\"", true, false},
      {L"pipe|", true, false},
      {L"star*", true, false},
      {L"dot.", true, false},
      {L"space ", true, false},
      {L"CON", true, false},
      {L"nul.backup", true, false},
      {L"lpt9", true, false},
      {L"COM0", true, true},
      {L"Console", true, true},
      {L"Bo\U0001F600", true, true},
      {std::wstring{L'a', wchar_t(0xD800)}, true, false},  // would become "a\uFFFD" on disk
      {std::wstring{L'a', wchar_t(0xDFFF)}, true, false},
      {std::wstring{L'a', wchar_t(0x110000)}, true, false},
      {std::wstring(246, L'a'), true, true},
      {std::wstring(247, L'a'), true, false},
      {std::wstring(123, L'å'), true, true},  // 246 bytes of UTF-8
      {std::wstring(124, L'å'), true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileName::StaysInFolder(c.name), c.staysInFolder) << c.name.size();
    EXPECT_EQ(ProfileName::IsValidForNewProfile(c.name), c.validForNew) << c.name.size();
  }
}

}  // namespace
