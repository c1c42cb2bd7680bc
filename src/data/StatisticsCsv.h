#pragma once
#include <functional>
#include <string>

class Statistics;

// The statistics as a table for a spreadsheet: a header row, then one row
// for every day and game with trials, in day order: the day (1 = the game's
// first day), the game's number and name, the right and wrong trials forward
// and backward, the score points, the day's score (points per trial) and the
// longest spans answered right. Comma separated with "." decimals, UTF-8
// with a byte-order mark (so spreadsheets know it is UTF-8) and CR LF line
// ends; a span nobody reached is an empty cell.
namespace StatisticsCsv {

// gameName gives the name of game 1..9 in the user's language.
std::string Write(const Statistics& statistics,
                  const std::function<std::wstring(int game)>& gameName);

// A cell as a spreadsheet reads it back: quoted when it holds a comma, a
// quote or a line break, with inner quotes doubled.
std::string Cell(const std::string& text);

}  // namespace StatisticsCsv
