/*
 * Walks every day, game and span of the record once, summing points and trials per day in 64 bits
 * and folding each finished day into its week. Scores are divided out only after their sums are
 * complete, and places outside the record read as a shared empty Values.
 */
#include "data/StatisticsSummary.h"

#include <algorithm>

namespace {

// The division is done in double and only the quotient is narrowed to float; -1 marks a place
// without trials.
float Score(int64_t points, int64_t trials) {
  // Hand-edited negative counts are no trials either.
  return trials > 0 ? static_cast<float>(static_cast<double>(points) / static_cast<double>(trials))
                    : -1.0f;
}

}  // namespace

StatisticsSummary::StatisticsSummary(const Statistics& statistics) {
  using Table = Statistics::Table;
  for (int day = 0; day < kDays; ++day) {
    for (int game = 0; game < kGameRows; ++game) {
      Values& values = days_[day * kGameRows + game];
      for (int span = 0; span < Statistics::kSpans; ++span) {
        values.points += statistics.At(Table::kScore, day, game, span);
        for (const Table table : {Table::kRightForward, Table::kRightBackward,
                                  Table::kWrongForward, Table::kWrongBackward}) {
          values.trials += statistics.At(table, day, game, span);
        }
        // Spans go upward, so the last span with a right answer wins: rights at spans 2 and 5
        // leave bestForward at 5.
        if (statistics.At(Table::kRightForward, day, game, span) > 0) values.bestForward = span;
        if (statistics.At(Table::kRightBackward, day, game, span) > 0) values.bestBackward = span;
      }
      values.score = Score(values.points, values.trials);

      // Days 0 to 4 fall in week 0, days 5 to 9 in week 1, and so on up to week 4.
      Values& week = weeks_[day / kDaysPerWeek * kGameRows + game];
      week.points += values.points;
      week.trials += values.trials;
      week.bestForward = std::max(week.bestForward, values.bestForward);
      week.bestBackward = std::max(week.bestBackward, values.bestBackward);
    }
  }
  // Week scores wait until all five of the week's days have been added.
  for (Values& week : weeks_) week.score = Score(week.points, week.trials);
}

const StatisticsSummary::Values& StatisticsSummary::Day(int day, int game) const {
  // Zero sums and -1 for score and spans, as a place without trials has.
  static const Values kEmpty;
  if (day < 0 || day >= kDays || game < 0 || game >= kGameRows) return kEmpty;
  return days_[day * kGameRows + game];
}

const StatisticsSummary::Values& StatisticsSummary::Week(int week, int game) const {
  static const Values kEmpty;
  if (week < 0 || week >= kWeeks || game < 0 || game >= kGameRows) return kEmpty;
  return weeks_[week * kGameRows + game];
}
