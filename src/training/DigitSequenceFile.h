#pragma once
#include <string>
#include <vector>

// A fixed sequence of digits for the keypad, one digit per line, as the
// number test keeps them under data\testnumbers\. Only the keypad's digits
// 1 to 9 are taken: an empty line (a final line end) or another number would
// ask for a key that does not exist.
class DigitSequenceFile {
 public:
  // The digits of the file; nothing when it is missing, and what could be
  // read when reading fails half-way.
  static std::vector<int> Read(const std::wstring& path);
};
