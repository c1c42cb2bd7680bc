/*
 * Tests LanguageTexts, which takes the language from the first line of data/lang.txt and reads
 * data/lang/<language>.txt line by line into texts numbered from 0. When it is destroyed it puts
 * the character locale back to C. The fixture writes an English file of three texts, and a Swedish
 * file of two texts plus an empty last line, each after the same leading mark.
 */
#include "data/LanguageTexts.h"

#include <gtest/gtest.h>

#include <clocale>

#include "TestFolder.h"

namespace {

const char kMark[] = "\xEF\xBB\xBF";

class LanguageTextsTest : public testing::Test {
 protected:
  LanguageTextsTest() {
    folder.Write("data/lang/english.txt", std::string(kMark) + "Yes\r\nNo\r\nStart");
    folder.Write("data/lang/swedish.txt", std::string(kMark) + "Ja\r\nNej\r\n");
  }
  TestFolder folder;
};

// The first line is matched without regard to case and must name an existing file in data/lang. An
// unknown name, an empty line, or one that holds a path falls back to english. Load reports false
// only in the case with no data/lang.txt, and the language is english there too.
TEST_F(LanguageTextsTest, TheFirstLineOfLangTxtChoosesTheLanguageWhenItsFileExists) {
  const struct {
    const char* langTxt;  // nullptr: no data/lang.txt
    const wchar_t* language;
    bool loaded;
  } cases[] = {
      {"Swedish\r\nignored", L"swedish", true},
      {"SWEDISH", L"swedish", true},
      {"german", L"english", true},
      {"", L"english", true},
      {"..\\lang\\swedish", L"english", true},
      {nullptr, L"english", false},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("data/lang.txt");
    if (c.langTxt) folder.Write("data/lang.txt", c.langTxt);
    LanguageTexts texts;
    EXPECT_EQ(texts.Load(), c.loaded) << (c.langTxt ? c.langTxt : "(none)");
    EXPECT_EQ(texts.Language(), c.language) << (c.langTxt ? c.langTxt : "(none)");
  }
}

TEST_F(LanguageTextsTest, TextsAreTheLinesByIdAndMissingIdsSaySo) {
  folder.Write("data/lang.txt", "swedish");
  LanguageTexts texts;
  texts.Load();
  // The final line break gives one more, empty text.
  ASSERT_EQ(texts.Count(), 3);
  EXPECT_EQ(texts.Text(0), L"Ja");
  EXPECT_EQ(texts.Text(1), L"Nej");
  EXPECT_EQ(texts.Text(2), L"");
  // Ids at or past Count, and negative ids, give the fixed missing-text marker instead of failing.
  EXPECT_EQ(texts.Text(3), L"TEXT ID MISSING");
  EXPECT_EQ(texts.Text(-1), L"TEXT ID MISSING");
}

// The english fallback file is gone, so nothing is loaded and even id 0 reads as missing.
TEST_F(LanguageTextsTest, WithoutTheEnglishFileEveryTextIsMissing) {
  std::filesystem::remove("data/lang/english.txt");
  LanguageTexts texts;
  texts.Load();
  EXPECT_EQ(texts.Language(), L"english");
  EXPECT_EQ(texts.Text(0), L"TEXT ID MISSING");
}

TEST_F(LanguageTextsTest, SetsTheCharacterLocaleAndResetsItToC) {
  {
    LanguageTexts texts;
    texts.Load();
    EXPECT_STRNE(std::setlocale(LC_CTYPE, nullptr), "C");
  }
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");

  // This language file has no leading mark; it still loads under its own name, and the locale is C
  // afterwards.
  folder.Write("data/lang.txt", "other");
  folder.Write("data/lang/other.txt", "x");
  LanguageTexts other;
  other.Load();
  EXPECT_EQ(other.Language(), L"other");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}

}  // namespace
