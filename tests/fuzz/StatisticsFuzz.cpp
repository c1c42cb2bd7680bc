// Loads any bytes as a profile's statistics file, works out the statistics
// screen's summary and the spreadsheet export of it, saves the statistics
// and checks that loading the saved file gives the same counts.
#include <cmath>
#include <string>

#include "FuzzBed.h"
#include "data/Profile.h"
#include "data/StatisticsCsv.h"
#include "data/StatisticsSummary.h"

namespace {

// Resets before loading so that both profiles start from the same defaults; the third flag picks
// the statistics file, the one that Save(false, false, true) below writes.
void LoadInto(Profile& profile) {
  profile.name = L"Fuzz";
  profile.ResetForLoading();
  profile.Load(false, false, true);
}

// Only checks that the summary can be built from whatever was read: every score is finite and
// every best span indexes a real span.
void ExerciseSummary(const Statistics& statistics) {
  const StatisticsSummary summary(statistics);
  for (int game = 0; game < StatisticsSummary::kGameRows; ++game) {
    for (int day = 0; day < StatisticsSummary::kDays; ++day) {
      const float score = summary.DayScore(day, game);
      fuzz::Require(std::isfinite(score), "a day's score is not a number");
      fuzz::Require(summary.BestForward(day, game) < Statistics::kSpans &&
                        summary.BestBackward(day, game) < Statistics::kSpans,
                    "a best span outside the spans");
    }
    for (int week = 0; week < StatisticsSummary::kWeeks; ++week) {
      fuzz::Require(std::isfinite(summary.WeekScore(week, game)), "a week's score is not a number");
    }
  }
  // Each game row is named "game N", so the export needs no language texts.
  const std::string csv =
      StatisticsCsv::Write(statistics, [](int game) { return L"game " + std::to_wstring(game); });
  // rfind from position 0 can only match at the start, so this is a prefix test.
  fuzz::Require(csv.rfind("\xEF\xBB\xBF", 0) == 0, "the export lacks its byte-order mark");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput("data/profiles/Fuzz.sta", data, size);
  Profile first;
  LoadInto(first);
  ExerciseSummary(first.statistics);
  fuzz::Require(first.Save(false, false, true), "the statistics could not be saved");
  // Reads back the file that first just saved, so any difference comes from the save-and-load
  // round trip.
  Profile second;
  LoadInto(second);
  using Table = Statistics::Table;
  // The first differing cell stops the run, and its message gives the table, day, game and span.
  for (int table = 0; table < Statistics::kTables; ++table) {
    for (int day = 0; day < Statistics::kDays; ++day) {
      for (int game = 0; game < Statistics::kGameRows; ++game) {
        for (int span = 0; span < Statistics::kSpans; ++span) {
          const auto t = static_cast<Table>(table);
          if (first.statistics.At(t, day, game, span) != second.statistics.At(t, day, game, span)) {
            fuzz::Finding("count of table " + std::to_string(table) + ", day " +
                          std::to_string(day) + ", game " + std::to_string(game) + ", span " +
                          std::to_string(span));
          }
        }
      }
    }
  }
  return 0;
}
