#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// One finished trial, as the trial log keeps it.
struct TrialRecord {
  enum class Result { Right, Wrong, TimeOut };
  std::wstring when;  // local date and time, "2026-12-12 16:40:05"
  std::wstring game;  // the game's folder word, "cans"
  int day = 0;        // training day of the game, from 1
  int round = 0;
  int span = 0;
  int direction = 0;         // 0 forward, 1 backward
  std::vector<int> shown;    // the items in the order they were shown
  std::vector<int> clicked;  // the items in the order they were clicked
  Result result = Result::Right;
  std::vector<uint32_t> clickMs;  // from the start of the response to each click
  std::vector<int> lateMs;        // how late each item was shown against its deadline
};

// The trial log beside a profile ("<name>.csv"): one line per finished trial,
// for therapists and researchers to open in a spreadsheet. Lines are only ever
// appended, each with one write, so an interrupted day loses nothing of what
// was logged before; a write that fails part way (a full disk) is taken back,
// so no fragment is left for the next line to join. A new log starts with a
// byte-order mark and a header.
namespace TrialLog {

extern const char* const kHeader;

// The CSV line of a record, without its line end.
std::string Line(const TrialRecord& record);
// Appends the record's line to the log at path (a program path); false when
// it could not be written.
bool Append(const std::wstring& path, const TrialRecord& record);
// A local date and time in the log's form.
std::wstring TimeText(std::time_t time);

}  // namespace TrialLog
