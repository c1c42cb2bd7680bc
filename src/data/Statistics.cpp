/*
 * Keeps every count in one flat vector ordered exactly as the ".sta" file's lines, so reading and
 * writing walk it front to back and each lookup goes through a bounds check and Index.
 */
#include "data/Statistics.h"

#include <algorithm>

#include "data/Saturating.h"
#include "data/TextFileWrite.h"

void Statistics::Reset() {
  std::fill(values_.begin(), values_.end(), 0);
}

bool Statistics::Inside(int day, int game, int span) {
  return day >= 0 && day < kDays && game >= 0 && game < kGameRows && span >= 0 && span < kSpans;
}

size_t Statistics::Index(Table table, int day, int game, int span) {
  // Table is the innermost step: the five tables of one day, game and span sit side by side, and
  // one span step moves kTables places.
  return static_cast<size_t>(((day * kGameRows + game) * kSpans + span) * kTables + table);
}

int32_t Statistics::At(Table table, int day, int game, int span) const {
  if (table < 0 || table >= kTables || !Inside(day, game, span)) return 0;
  return values_[Index(table, day, game, span)];
}

void Statistics::Add(Table table, int day, int game, int span, int32_t amount) {
  if (table < 0 || table >= kTables || !Inside(day, game, span)) return;
  int32_t& value = values_[Index(table, day, game, span)];
  // Saturates rather than wrapping, so a count already at INT_MAX stays there.
  value = SaturatedAdd(value, amount);
}

void Statistics::Read(FieldReader& fields) {
  for (size_t i = 0; i < values_.size(); ++i) {
    int value = values_[i];
    if (!fields.Int(value)) return;
    // Because the table is innermost, i % kTables is the table of line i; only score lines are
    // range-checked.
    if (i % kTables == kScore && (value < 0 || value > kMaxScore)) value = 0;
    values_[i] = value;
  }
}

void Statistics::Write(CTextFileWrite& file) const {
  for (const int32_t value : values_) {
    file.WriteNumber(value);
    file.WriteEndLine();
  }
}
