#pragma once
#include <string>

// File-name comparisons as the program's original file systems made them:
// case-insensitive, with '*' matching any run of characters and '?' one.
wchar_t FoldCase(wchar_t c);
bool EqualNoCase(const std::wstring& a, const std::wstring& b);
bool LessNoCase(const std::wstring& a, const std::wstring& b);
bool MatchesMask(const std::wstring& name, const std::wstring& mask);
