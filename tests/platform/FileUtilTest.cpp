/*
 * Tests the wildcard file lister against real folders made by TestFolder. CFileUtil::List fills
 * the list from a backslash mask; Count, File and FileName read it, and NextFile, CurrentFile and
 * Shuffle walk it. Other checks cover MatchesMask on its own, AddFile and Exists. The cursor tests
 * share one fixture that lists three files, and the random helpers are seeded with std::srand
 * before their range and spread are checked.
 */
#include "platform/FileUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "TestFolder.h"
#include "platform/FileName.h"
#include "platform/Random.h"

namespace {

// Copies every entry through File(i) in order, so one EXPECT_EQ can compare the whole list.
std::vector<std::wstring> All(const CFileUtil& list) {
  std::vector<std::wstring> files;
  for (int i = 0; i < list.Count(); ++i) files.push_back(list.File(i));
  return files;
}

TEST(FileUtilTest, ListsMatchingFilesWithTheFolderPrefixInCaseInsensitiveOrder) {
  TestFolder folder;
  for (const char* name :
       {"coin3.wav", "Coin1.wav", "coin2.WAV", "coin10.wav", "click.wav", "coin.txt"}) {
    folder.Write(std::string("sfx/") + name);
  }
  folder.MakeFolder("sfx/coins.wav");  // a folder matching the mask is left out
  CFileUtil list;
  EXPECT_TRUE(list.List(L"sfx\\coin*.wav"));
  // The order ignores case and compares character by character: coin10 comes before coin2 because
  // '1' sorts before '2'. click.wav, coin.txt and the coins.wav folder fall out.
  EXPECT_EQ(All(list), (std::vector<std::wstring>{L"sfx\\Coin1.wav", L"sfx\\coin10.wav",
                                                  L"sfx\\coin2.WAV", L"sfx\\coin3.wav"}));
  EXPECT_EQ(list.FileName(1), L"coin10.wav");
  // Index 4 is one past the four entries, so File and FileName both give an empty string.
  EXPECT_EQ(list.File(4), L"");
  EXPECT_EQ(list.FileName(4), L"");
}

TEST(FileUtilTest, FindsTheFolderInAnotherCaseAndListsTheWorkingFolderWithoutPrefix) {
  TestFolder folder;
  folder.Write("GFX/Interface/rabbit01.png");
  folder.Write("top.txt");
  CFileUtil list;
  // The lowercase folders in the mask find GFX/Interface on disk, yet the listed path keeps the
  // mask's spelling.
  EXPECT_TRUE(list.List(L"gfx\\interface\\rabbit*.png"));
  EXPECT_EQ(All(list), (std::vector<std::wstring>{L"gfx\\interface\\rabbit01.png"}));
  // A mask with no folder part lists the working folder, so its entries carry no prefix.
  EXPECT_TRUE(list.List(L"*.txt"));
  EXPECT_EQ(All(list), (std::vector<std::wstring>{L"top.txt"}));
}

TEST(FileUtilTest, StarsAndQuestionMarksInNamesAreMatchedLikeAnyCharacter) {
  const struct {
    const wchar_t* name;
    const wchar_t* mask;
    bool matches;
  } cases[] = {
      {L"*a", L"*", true},           {L"*x.pro", L"*.pro", true}, {L"a*b.pro", L"a*.pro", true},
      {L"**", L"*?", true},          {L"?.pro", L"*.pro", true},  {L"x.pro", L"*x*.pro", true},
      {L"x.pr", L"*.pro", false},    {L"", L"*", true},           {L"a", L"", false},
      {L"AbC.PRO", L"a*.pro", true},
  };
  // A '*' or '?' inside a name is an ordinary character to the mask's wildcards. An empty name
  // matches "*", while an empty mask does not match "a".
  for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name;

  TestFolder folder;
  folder.Write("profiles/*x.pro");
  CFileUtil list;
  EXPECT_TRUE(list.List(L"profiles\\*.pro"));
  EXPECT_EQ(All(list), std::vector<std::wstring>{L"profiles\\*x.pro"});
}

TEST(FileUtilTest, NothingMatchingGivesAnEmptyListAndFalse) {
  TestFolder folder;
  folder.Write("sfx/click.wav");
  CFileUtil list;
  // This entry is gone after the failed List, so List empties the list before it searches.
  list.AddFile(L"sfx\\click.wav");
  EXPECT_FALSE(list.List(L"sfx\\coin*.wav"));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.List(L"nofolder\\*.wav"));
  // A mask that ends in a separator has no name part and finds nothing.
  EXPECT_FALSE(list.List(L"sfx\\"));
  EXPECT_EQ(list.NextFile(false), CFileUtil::kEmptyMarker);
  EXPECT_EQ(list.CurrentFile(), L"");
}

TEST(FileUtilTest, AddFileAndExists) {
  TestFolder folder;
  folder.Write("data/profiles/Anna.pro");
  CFileUtil list;
  EXPECT_TRUE(list.AddFile(L"data\\profiles\\Anna.pro"));
  // AddFile takes only an existing file: a missing name and a folder both give false, and the
  // count stays at one.
  EXPECT_FALSE(list.AddFile(L"data\\profiles\\Bert.pro"));
  EXPECT_FALSE(list.AddFile(L"data\\profiles"));  // a folder is not a file
  EXPECT_EQ(list.Count(), 1);
  // Unlike AddFile, Exists accepts a mask or a folder and matches in any case.
  EXPECT_TRUE(CFileUtil::Exists(L"data\\profiles\\anna.PRO"));
  EXPECT_TRUE(CFileUtil::Exists(L"data\\profiles\\*.pro"));
  EXPECT_TRUE(CFileUtil::Exists(L"data\\profiles"));  // any entry counts
  EXPECT_FALSE(CFileUtil::Exists(L"data\\profiles\\*.sta"));
}

class FileUtilCursorTest : public testing::Test {
 protected:
  // Each test starts with f\a, f\b and f\c listed and the cursor on f\a.
  FileUtilCursorTest() {
    folder.Write("f/a");
    folder.Write("f/b");
    folder.Write("f/c");
    list.List(L"f\\*");
  }
  std::vector<std::wstring> Take(int n, bool advanceFirst) {
    std::vector<std::wstring> taken;
    for (int i = 0; i < n; ++i) taken.push_back(list.NextFile(advanceFirst));
    return taken;
  }
  TestFolder folder;
  CFileUtil list;
};

TEST_F(FileUtilCursorTest, NextFileReturnsThenMovesOrMovesThenReturns) {
  EXPECT_EQ(list.CurrentFile(), L"f\\a");
  // With false, NextFile returns the current entry and then moves on, wrapping from f\c back to
  // f\a.
  EXPECT_EQ(Take(5, false),
            (std::vector<std::wstring>{L"f\\a", L"f\\b", L"f\\c", L"f\\a", L"f\\b"}));
  CFileUtil again;
  again.List(L"f\\*");
  // With true, the cursor moves first, so a fresh list gives f\b and f\c and then wraps to f\a.
  EXPECT_EQ(again.NextFile(true), L"f\\b");
  EXPECT_EQ(again.NextFile(true), L"f\\c");
  EXPECT_EQ(again.NextFile(true), L"f\\a");
}

TEST_F(FileUtilCursorTest, CurrentFileAfterTheLastWrapsLikeNextFile) {
  // After three reads the cursor stands past the end. CurrentFile wraps to the first entry, and
  // NextFile carries on from there.
  Take(3, false);  // the cursor is now past the end
  EXPECT_EQ(list.CurrentFile(), L"f\\a");
  EXPECT_EQ(list.NextFile(false), L"f\\b");
}

TEST_F(FileUtilCursorTest, ShuffledEachPassIsAFreshPermutation) {
  // A fixed seed gives the same shuffled orders on every run.
  std::srand(7);
  list.Shuffle();
  std::set<std::vector<std::wstring>> orders;
  for (int pass = 0; pass < 30; ++pass) {
    std::vector<std::wstring> order = Take(3, false);
    EXPECT_EQ(std::set<std::wstring>(order.begin(), order.end()).size(), 3u);
    orders.insert(order);
  }
  // There are only six orders of three names, so seeing more than three in 30 passes shows a new
  // order on each pass.
  EXPECT_GT(orders.size(), 3u);  // the order changes between passes
}

TEST(RandomTest, RangeRule) {
  std::srand(1);
  for (int i = 0; i < 200; ++i) {
    // Equal bounds give that bound, and the reversed range (0, -1) gives 0. Any other range gives
    // results within both bounds.
    EXPECT_EQ(RandomInRange(3, 3), 3);
    EXPECT_EQ(RandomInRange(0, -1), 0);
    const int r = RandomInRange(-2, 4);
    EXPECT_GE(r, -2);
    EXPECT_LE(r, 4);
    EXPECT_LT(Random15(), 32768);
  }
}

TEST(RandomTest, WidenedNumbersCoverLargeRangesEvenly) {
  std::srand(3);
  // 100000 is more than the 32768 values of one 15-bit draw, so RandomBelow must combine draws to
  // reach the upper half at all.
  const int count = 100000;  // more than 15 bits
  int upperHalf = 0;
  for (int i = 0; i < 2000; ++i) {
    const int r = RandomBelow(count);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, count);
    if (r >= count / 2) ++upperHalf;
  }
  // Of 2000 draws about 1000 should reach 50000 or more; the margin of 150 allows for chance.
  EXPECT_NEAR(upperHalf, 1000, 150);
}

}  // namespace
