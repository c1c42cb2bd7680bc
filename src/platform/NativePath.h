#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// The program names its files with backslashes, as its data was written for a
// case-insensitive file system. This is the one place that turns such a path
// into a native one: backslashes become slashes, and where a component does
// not exist with its exact name, an entry of the same name in another case is
// used instead.
std::filesystem::path NativePath(const std::wstring& programPath);

// UTF-8 <-> wide conversions used at the edges (file names, SDL, Cairo).
// Invalid UTF-8 bytes (also overlong forms, encoded surrogates and code
// points past U+10FFFF) become U+FFFD, one for each byte; a surrogate pair is
// joined into one character, a lone surrogate becomes U+FFFD.
std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& text);

// A Unicode character: no surrogate, nothing past U+10FFFF. Anything else
// has no UTF-8 form and would be written as U+FFFD.
inline bool IsUnicodeCharacter(wchar_t c) {
  const auto code = static_cast<uint32_t>(c);
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}
// Joins each surrogate pair in text (as UTF-16 stores a character beyond
// U+FFFF) into the one character it stands for; lone surrogates stay.
void JoinSurrogatePairs(std::wstring& text);
