/*
 * Parses each line's leading decimal number and keeps those from 1 to 9, in file order.
 */
#include "training/DigitSequenceFile.h"

#include <cwchar>

#include "data/TextFileException.h"
#include "data/TextFileRead.h"
#include "training/NumberKeypad.h"

std::vector<int> DigitSequenceFile::Read(const std::wstring& path) {
  std::vector<int> digits;
  CTextFileRead file;
  if (!file.Open(path)) return digits;
  try {
    std::wstring line;
    while (file.ReadLine(line)) {
      // wcstol gives 0 for an empty or non-numeric line, which the range check below then drops.
      const long digit = std::wcstol(line.c_str(), nullptr, 10);
      if (digit >= 1 && digit <= NumberKeypad::kButtons) digits.push_back(static_cast<int>(digit));
    }
  } catch (const CTextFileException&) {
  }
  return digits;
}
