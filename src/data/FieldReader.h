#pragma once
#include <string>

#include "data/TextFileRead.h"

// Reads the one-value-per-line data files field by field. Numbers follow the
// C library's conversions: leading blanks and a sign are allowed, reading
// stops at the first character that does not fit, and a line that holds no
// number reads as 0. Once the file has ended every field keeps the value it
// had, so a short file changes only what it holds.
class FieldReader {
 public:
  explicit FieldReader(CTextFileRead& file) : file_(file) {}

  // Each returns false, leaving value unchanged, when the file has no more lines.
  bool Text(std::wstring& value);
  bool Int(int& value);
  bool Real(double& value);
  bool Real(float& value);

 private:
  CTextFileRead& file_;
  std::wstring line_;
};

// The C library's string-to-number rules, limited to the range of the type.
int ParseInt(const std::wstring& text);
double ParseReal(const std::wstring& text);
