#pragma once
#include <array>
#include <cstdint>

#include "data/Statistics.h"

// What the statistics screen shows, worked out afresh from the raw counts of
// a Statistics record: per day and game the score (points per trial) and the
// longest spans answered right forward and backward, and per week the same
// over its five days. A value with nothing behind it is -1. Sums are kept in
// 64 bits, so hand-edited counts cannot overflow them.
class StatisticsSummary {
 public:
  static constexpr int kDays = Statistics::kDays;
  static constexpr int kGameRows = Statistics::kGameRows;
  static constexpr int kDaysPerWeek = 5;
  static constexpr int kWeeks = kDays / kDaysPerWeek;

  explicit StatisticsSummary(const Statistics& statistics);

  // Score points per trial of the day; -1 without trials.
  float DayScore(int day, int game) const { return Day(day, game).score; }
  // The longest span answered right; -1 when none was.
  float BestForward(int day, int game) const { return Day(day, game).bestForward; }
  float BestBackward(int day, int game) const { return Day(day, game).bestBackward; }
  // The day's sums over every span, for the export.
  int64_t DayPoints(int day, int game) const { return Day(day, game).points; }
  int64_t DayTrials(int day, int game) const { return Day(day, game).trials; }

  int64_t WeekPoints(int week, int game) const { return Week(week, game).points; }
  int64_t WeekTrials(int week, int game) const { return Week(week, game).trials; }
  float WeekScore(int week, int game) const { return Week(week, game).score; }
  float WeekBestForward(int week, int game) const { return Week(week, game).bestForward; }
  float WeekBestBackward(int week, int game) const { return Week(week, game).bestBackward; }

 private:
  struct Values {
    int64_t points = 0, trials = 0;
    float score = -1, bestForward = -1, bestBackward = -1;
  };
  // The values of a place; a place outside the record reads as empty.
  const Values& Day(int day, int game) const;
  const Values& Week(int week, int game) const;

  std::array<Values, kDays * kGameRows> days_;
  std::array<Values, kWeeks * kGameRows> weeks_;
};
