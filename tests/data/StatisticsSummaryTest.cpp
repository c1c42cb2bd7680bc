/*
 * Tests how StatisticsSummary turns the raw counts in Statistics into per-day and per-week scores
 * and best spans, and how StatisticsCsv writes those counts as rows. Counts go in through Add with
 * a table, day, game, span and amount. The summary is built once from the finished counts and then
 * only queried. The tests fix two sentinels: empty scores and best spans read as -1, and empty
 * sums read as 0. They also check that sums survive counts at the top of 32 bits.
 */
#include "data/StatisticsSummary.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/StatisticsCsv.h"

namespace {

using Table = Statistics::Table;

TEST(StatisticsSummaryTest, DerivesEachDaysAndWeeksValuesFromTheCounts) {
  Statistics counts;
  // Game 2, day 0: right forward at span 3, right backward at 2 and 4, a wrong one.
  counts.Add(Table::kRightForward, 0, 2, 3, 2);
  counts.Add(Table::kRightBackward, 0, 2, 2, 1);
  counts.Add(Table::kRightBackward, 0, 2, 4, 1);
  counts.Add(Table::kWrongForward, 0, 2, 4, 1);
  // Day 0 sums to 6+14 = 20 points over 5 trials (2 right forward, 1+1 right backward, 1 wrong
  // forward), which is the 20/5 the first row below expects.
  counts.Add(Table::kScore, 0, 2, 3, 6);
  counts.Add(Table::kScore, 0, 2, 4, 14);
  // Day 2: only wrong trials, yet points for the items clicked right.
  counts.Add(Table::kWrongBackward, 2, 2, 5, 3);
  counts.Add(Table::kScore, 2, 2, 5, 9);
  // Day 4 reaches further forward; day 5 opens the next week.
  counts.Add(Table::kRightForward, 4, 2, 6, 1);
  counts.Add(Table::kRightForward, 5, 2, 7, 1);
  const StatisticsSummary s(counts);

  // -1 marks no value: a day without trials has no score, and a best span needs at least one right
  // trial in that direction.
  const struct {
    int day;
    float score, bestForward, bestBackward;
  } days[] = {
      {0, 20.0f / 5, 3, 4},
      {1, -1, -1, -1},     // not played
      {2, 3, -1, -1},      // trials but no right answer: a score, no best span
      {4, 0, 6, -1},       // right without points
  };
  for (const auto& d : days) {
    EXPECT_FLOAT_EQ(s.DayScore(d.day, 2), d.score) << d.day;
    EXPECT_EQ(s.BestForward(d.day, 2), d.bestForward) << d.day;
    EXPECT_EQ(s.BestBackward(d.day, 2), d.bestBackward) << d.day;
  }
  // Week 0 covers days 0 to 4: points 20+9+0 = 29 over trials 5+3+1 = 9; day 5's trial counts for
  // week 1 instead.
  EXPECT_EQ(s.WeekPoints(0, 2), 29);
  EXPECT_EQ(s.WeekTrials(0, 2), 9);
  EXPECT_FLOAT_EQ(s.WeekScore(0, 2), 29.0f / 9);
  EXPECT_EQ(s.WeekBestForward(0, 2), 6) << "the best of the week's days";
  EXPECT_EQ(s.WeekBestBackward(0, 2), 4);
  EXPECT_EQ(s.WeekBestForward(1, 2), 7);
  EXPECT_EQ(s.WeekPoints(1, 2), 0);
  EXPECT_EQ(s.WeekScore(1, 2), 0) << "trials without points score 0, not -1";
  EXPECT_EQ(s.DayScore(0, 3), -1) << "other games stay empty";
}

TEST(StatisticsSummaryTest, AnEmptyRecordAndPlacesOutsideItReadAsNothing) {
  const StatisticsSummary s{Statistics{}};
  // The pairs mix an empty place with ones past the edges (day -1, day 25, game 10); all of them
  // read as -1 rather than failing.
  for (const auto& [day, game] : {std::pair{0, 1}, {24, 9}, {25, 1}, {-1, 1}, {0, 10}}) {
    EXPECT_EQ(s.DayScore(day, game), -1);
    EXPECT_EQ(s.BestForward(day, game), -1);
    EXPECT_EQ(s.BestBackward(day, game), -1);
  }
  // Empty weeks sum to 0 but score -1, unlike week 1 above, whose trials without points score 0;
  // week 5 lies past the last day.
  for (const int week : {0, 4, 5}) {
    EXPECT_EQ(s.WeekPoints(week, 1), 0);
    EXPECT_EQ(s.WeekTrials(week, 1), 0);
    EXPECT_EQ(s.WeekScore(week, 1), -1);
    EXPECT_EQ(s.WeekBestForward(week, 1), -1);
    EXPECT_EQ(s.WeekBestBackward(week, 1), -1);
  }
}

// Hand-edited counts at the edge of 32 bits must not wrap the sums negative.
TEST(StatisticsSummaryTest, HugeCountsDoNotOverflowTheSums) {
  Statistics counts;
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  for (int span = 0; span < Statistics::kSpans; ++span) {
    counts.Add(Table::kWrongForward, 0, 1, span, kMost);
    counts.Add(Table::kScore, 0, 1, span, 100);
  }
  const StatisticsSummary s(counts);
  // Each span adds kMost wrong trials, so the day's total, ten times kMost here, only fits when
  // summed in 64 bits; the score is then a tiny positive ratio, not a wrapped negative one.
  EXPECT_EQ(s.DayTrials(0, 1), int64_t{kMost} * 10);
  EXPECT_GT(s.DayScore(0, 1), 0);
  EXPECT_LT(s.DayScore(0, 1), 1e-6);
}

TEST(StatisticsCsvTest, OneRowPerDayAndGamePlayedWithAHeader) {
  Statistics counts;
  counts.Add(Table::kRightForward, 0, 1, 3, 2);
  counts.Add(Table::kWrongBackward, 0, 1, 4, 1);
  counts.Add(Table::kScore, 0, 1, 3, 7);
  counts.Add(Table::kWrongForward, 3, 9, 2, 3);
  const std::string csv = StatisticsCsv::Write(counts, [](int game) {
    return game == 9 ? std::wstring(L"Zoo, the \"big\" one") : L"Cans å" + std::to_wstring(game);
  });
  // The CSV opens with the UTF-8 byte order mark and ends rows with CR LF. Days are numbered from
  // 1, and the day score 7/3 is printed with two decimals. A best span is left blank without a
  // right trial, and the name holding a comma and quotes is quoted with its quotes doubled. The
  // literal is split after \xA5 so the hex escape cannot take in the digit that follows.
  EXPECT_EQ(csv,
            "\xEF\xBB\xBF"
            "day,game,game name,right forward,right backward,wrong forward,wrong backward,"
            "score points,day score,best span forward,best span backward\r\n"
            "1,1,Cans \xC3\xA5"
            "1,2,0,0,1,7,2.33,3,\r\n"
            "4,9,\"Zoo, the \"\"big\"\" one\",0,0,3,0,0,0.00,,\r\n");
}

}  // namespace
