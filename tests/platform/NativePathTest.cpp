#include "platform/NativePath.h"

#include <gtest/gtest.h>

#include "TestFolder.h"

namespace {

TEST(NativePathTest, TurnsBackslashesIntoSlashes) {
  EXPECT_EQ(NativePath(L"gfx\\buttons\\start.png").string(), "gfx/buttons/start.png");
  EXPECT_EQ(NativePath(L"").string(), "");
}

TEST(NativePathTest, FallsBackToAnEntryOfTheSameNameInAnotherCase) {
  TestFolder folder;
  folder.Write("Data/Lang/English.txt");
  folder.Write("data2/exact.txt");
  EXPECT_EQ(NativePath(L"data\\lang\\english.TXT").string(), "Data/Lang/English.txt");
  EXPECT_EQ(NativePath(L"data2\\exact.txt").string(), "data2/exact.txt");
  // A missing name keeps its spelling, after the parts that were found.
  EXPECT_EQ(NativePath(L"DATA\\lang\\swedish.txt").string(), "Data/Lang/swedish.txt");
  const std::string absolute = (folder.Root() / "Data").string();
  EXPECT_EQ(NativePath(FromUtf8(absolute) + L"\\LANG").string(), absolute + "/Lang");
}

TEST(NativePathTest, Utf8RoundTripAndInvalidBytes) {
  const std::wstring text = L"\u00e5\u00e4\u00f6 \u20ac \U0001F600";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(ToUtf8(L"\u00e4"), "\xc3\xa4");
  EXPECT_EQ(ToUtf8({wchar_t(0xD83D), wchar_t(0xDE00), wchar_t(0xD83D)}),
            "\xF0\x9F\x98\x80\xEF\xBF\xBD");
  EXPECT_EQ(FromUtf8("a\xff"
                     "b\xc3"),
            L"a\uFFFDb\uFFFD");
}

// Text that is no character must not reach a name: two such names would
// otherwise become one file name.
TEST(NativePathTest, BytesThatEncodeNoCharacterDecodeAsReplacements) {
  const struct {
    const char* utf8;
    std::wstring text;
  } cases[] = {
      {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},            // U+D800, a surrogate
      {"\xED\xBF\xBF", L"\uFFFD\uFFFD\uFFFD"},            // U+DFFF
      {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // U+110000
      {"\xC0\xAF", L"\uFFFD\uFFFD"},                      // '/' overlong
      {"\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD"},            // '/' overlong
      {"\xED\x9F\xBF", L"\uD7FF"},                        // the last before the surrogates
      {"\xF4\x8F\xBF\xBF", L"\U0010FFFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.text) << c.utf8;
}

}  // namespace
