#pragma once
#include <cstdint>
#include <vector>

#include "data/FieldReader.h"
#include "data/GameCount.h"

class CTextFileWrite;

// The training record of one trainee: five tables of counts, each by training
// day, game and span. Stored as the profile's ".sta" file, one value per line.
class Statistics {
 public:
  enum Table { kRightForward, kRightBackward, kWrongForward, kWrongBackward, kScore, kTables };
  static constexpr int kDays = 25;
  static constexpr int kGameRows = kGameSlots;  // row = game id; row 0 belongs to no game
  static constexpr int kSpans = 10;
  static constexpr int kLines = kDays * kGameRows * kSpans * kTables;
  // A stored score above this (or below 0) is damage and reads as 0: the
  // most one run can score at one span, ten rounds of nine items worth 9 + 8
  // points each (backward). A single good run at a steady span scores far
  // more than the old bound of 150.
  static constexpr int32_t kMaxScore = 10 * 9 * (9 + 8);

  Statistics() : values_(kLines, 0) {}

  void Reset();
  // The count, or 0 for a place outside the tables.
  int32_t At(Table table, int day, int game, int span) const;
  // Adds to one count; a place outside the tables is ignored.
  void Add(Table table, int day, int game, int span, int32_t amount);

  // Reads the file's lines over the current values; a short file keeps the rest.
  void Read(FieldReader& fields);
  void Write(CTextFileWrite& file) const;

 private:
  static bool Inside(int day, int game, int span);
  static size_t Index(Table table, int day, int game, int span);

  // Laid out as the file is: day, game, span, then the five tables.
  std::vector<int32_t> values_;
};
