/*
 * Builds the spreadsheet export as one UTF-8 string. A StatisticsSummary supplies each day's
 * points, trials, score and best spans, while the four trial counts are summed here straight from
 * the Statistics record. Days and games without trials get no row.
 */
#include "data/StatisticsCsv.h"

#include <cstdio>

#include "data/GameCount.h"
#include "data/StatisticsSummary.h"
#include "platform/NativePath.h"

namespace StatisticsCsv {

namespace {

std::string Number(double value, const char* format) {
  char text[48];
  // "%f" follows the C locale, which the program never changes: "." decimals.
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Span(float best) {
  // A best span of -1 (none answered right) becomes an empty cell; otherwise the span index is
  // printed without decimals, so 3.0 gives "3".
  return best < 0 ? std::string() : Number(best, "%.0f");
}

}  // namespace

std::string Cell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    // Each inner quote is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string Write(const Statistics& statistics,
                  const std::function<std::wstring(int game)>& gameName) {
  using Table = Statistics::Table;
  const StatisticsSummary summary(statistics);
  std::string csv =
      "\xEF\xBB\xBF"
      "day,game,game name,right forward,right backward,wrong forward,wrong backward,"
      "score points,day score,best span forward,best span backward\r\n";
  for (int day = 0; day < Statistics::kDays; ++day) {
    // Game row 0 belongs to no game, so rows start at 1.
    for (int game = 1; game < kGameSlots; ++game) {
      // The "<= 0" test also skips negative totals from hand-edited counts.
      if (summary.DayTrials(day, game) <= 0) continue;
      std::string row = std::to_string(day + 1) + ',' + std::to_string(game) + ',' +
                        Cell(ToUtf8(gameName(game)));
      for (const Table table : {Table::kRightForward, Table::kRightBackward, Table::kWrongForward,
                                Table::kWrongBackward}) {
        // Summed in 64 bits, so ten int32 counts cannot overflow.
        int64_t sum = 0;
        for (int span = 0; span < Statistics::kSpans; ++span) {
          sum += statistics.At(table, day, game, span);
        }
        row += ',' + std::to_string(sum);
      }
      row += ',' + std::to_string(summary.DayPoints(day, game));
      // Trials are positive here, so the score is never the -1 placeholder.
      row += ',' + Number(summary.DayScore(day, game), "%.2f");
      row += ',' + Span(summary.BestForward(day, game));
      row += ',' + Span(summary.BestBackward(day, game));
      csv += row + "\r\n";
    }
  }
  return csv;
}

}  // namespace StatisticsCsv
