#include "platform/FileName.h"

#include <algorithm>

wchar_t FoldCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return c + (L'a' - L'A');
  // Latin-1 capitals (not the multiplication sign), enough for the names of
  // the program's languages.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

bool EqualNoCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](wchar_t x, wchar_t y) { return FoldCase(x) == FoldCase(y); });
}

bool LessNoCase(const std::wstring& a, const std::wstring& b) {
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](wchar_t x, wchar_t y) { return FoldCase(x) < FoldCase(y); });
}

bool MatchesMask(const std::wstring& name, const std::wstring& mask) {
  // Greedy matching with one backtrack point for the latest '*'.
  size_t n = 0, m = 0, starMask = std::wstring::npos, starName = 0;
  while (n < name.size()) {
    // The star is tested first: a name may hold a '*' of its own.
    if (m < mask.size() && mask[m] == L'*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == L'?' || FoldCase(mask[m]) == FoldCase(name[n]))) {
      ++n;
      ++m;
    } else if (starMask != std::wstring::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == L'*') ++m;
  return m == mask.size();
}
