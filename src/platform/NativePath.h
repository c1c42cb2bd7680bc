#pragma once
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
