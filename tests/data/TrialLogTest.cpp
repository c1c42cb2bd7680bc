/*
 * Tests TrialLog::Append, which adds one CSV line per trial to a log that starts with the UTF-8
 * mark, TrialLog::kHeader and CR LF. FileSizeLimit caps how many bytes reach the disk, standing in
 * for a full drive. An Append cut off by the cap must return false and leave the file as before.
 * Later appends must mend a cut header, end a stray fragment's line and leave a foreign first line
 * alone.
 */
#include "data/TrialLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "FileSizeLimit.h"
#include "TestFolder.h"

namespace {

// The start every log written by TrialLog is expected to have.
const std::string kStart = std::string("\xEF\xBB\xBF") + TrialLog::kHeader + "\r\n";

std::string Contents(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Only the round differs between records, so each written line can be told apart.
TrialRecord Record(int round) {
  TrialRecord record;
  record.when = L"2026-12-12 16:40:05";
  record.game = L"cans";
  record.day = 3;
  record.round = round;
  record.span = 2;
  record.shown = {4, 7};
  record.clicked = {4, 7};
  return record;
}

std::string LineOf(int round) {
  return TrialLog::Line(Record(round)) + "\r\n";
}

class TrialLogTest : public testing::Test {
 protected:
  TestFolder folder;
};

TEST_F(TrialLogTest, AFailedAppendTakesBackWhatItWroteWhereverTheWriteStopped) {
  const std::string before = kStart + LineOf(1);
  const std::string line = LineOf(2);
  // The write stops before its first byte, after one, midway and one byte short of the line end.
  for (size_t written : {size_t{0}, size_t{1}, size_t{20}, line.size() - 1}) {
    folder.Write("Kim.csv", before);
    {
      // The limit holds only inside this block; afterwards the file must be back at its old length
      // and the next record must follow it directly.
      FileSizeLimit limit(before.size() + written);
      EXPECT_FALSE(TrialLog::Append(L"Kim.csv", Record(2))) << written;
    }
    EXPECT_EQ(Contents("Kim.csv"), before) << written << " bytes got through";
    ASSERT_TRUE(TrialLog::Append(L"Kim.csv", Record(3)));
    EXPECT_EQ(Contents("Kim.csv"), before + LineOf(3)) << written;
  }
}

TEST_F(TrialLogTest, ALogCutInsideItsFirstLineGetsItsWholeHeader) {
  for (size_t written :
       {size_t{0}, size_t{1}, size_t{2}, size_t{10}, kStart.size() - 1, kStart.size() + 5}) {
    // Each pass starts with no log, so Append must write the header itself before the limit cuts
    // it.
    std::filesystem::remove("Kim.csv");
    {
      FileSizeLimit limit(written);
      EXPECT_FALSE(TrialLog::Append(L"Kim.csv", Record(1))) << written;
    }
    // A header cut short, as an earlier program without the mend could leave it.
    folder.Write("Kim.csv", kStart.substr(0, std::min(written, kStart.size())));
    // Append must complete any partial mark or header, and append the record after a header that
    // is already whole.
    ASSERT_TRUE(TrialLog::Append(L"Kim.csv", Record(1)));
    EXPECT_EQ(Contents("Kim.csv"), kStart + LineOf(1)) << written << " bytes got through";
  }
}

TEST_F(TrialLogTest, AFragmentLeftByAStopKeepsItsOwnLine) {
  folder.Write("Kim.csv", kStart + "2026-12-11 10:00:00,cans,2,4,3,for");
  // The fragment lacks a line end, so Append adds CR LF first and the new record starts a line of
  // its own.
  ASSERT_TRUE(TrialLog::Append(L"Kim.csv", Record(1)));
  EXPECT_EQ(Contents("Kim.csv"), kStart + "2026-12-11 10:00:00,cans,2,4,3,for\r\n" + LineOf(1));
}

TEST_F(TrialLogTest, ALogThatBeganOtherwiseIsKeptAsItIs) {
  // Opened and saved by a spreadsheet: no mark, its own first line.
  folder.Write("Kim.csv", "time,game\r\n");
  // A file not beginning with the mark and header gets no header; the record is simply appended.
  ASSERT_TRUE(TrialLog::Append(L"Kim.csv", Record(1)));
  EXPECT_EQ(Contents("Kim.csv"), "time,game\r\n" + LineOf(1));
}

}  // namespace
