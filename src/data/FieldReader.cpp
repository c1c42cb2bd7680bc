/*
 * Turns each line of a data file into one field, converting numbers with the C library and
 * bringing them into the field's range.
 */
#include "data/FieldReader.h"

#include <climits>
#include <cmath>
#include <cwchar>

int ParseInt(const std::wstring& text) {
  const long long value = std::wcstoll(text.c_str(), nullptr, 10);
  // wcstoll already saturates at the long long limits; this clamps further, so "99999999999" reads
  // as INT_MAX.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double ParseReal(const std::wstring& text) {
  const double value = std::wcstod(text.c_str(), nullptr);
  // "nan" and "inf" are numbers to wcstod, but never a value this program stored.
  return std::isfinite(value) ? value : 0.0;
}

bool FieldReader::Text(std::wstring& value) {
  if (!file_.ReadLine(line_)) return false;
  value = line_;
  return true;
}

bool FieldReader::Int(int& value) {
  if (!file_.ReadLine(line_)) return false;
  value = ParseInt(line_);
  return true;
}

bool FieldReader::Real(double& value) {
  if (!file_.ReadLine(line_)) return false;
  value = ParseReal(line_);
  return true;
}

bool FieldReader::Real(float& value) {
  double wide = value;
  if (!Real(wide)) return false;
  // The float is replaced only after a line was read, narrowed from the double.
  value = static_cast<float>(wide);
  return true;
}
