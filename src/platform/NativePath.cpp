/*
 * Converts between the program's wide strings and UTF-8, and turns backslash program paths into
 * native paths. ToUtf8 first joins surrogate pairs, so text from a UTF-16 source becomes single
 * characters. FromUtf8 decodes strictly, with one replacement character per bad byte. NativePath
 * uses both conversions: it encodes the path and swaps the separators. When the path does not
 * exist as written, it rebuilds the path component by component, taking a case-insensitive match
 * from each folder.
 */
#include "platform/NativePath.h"

#include <system_error>

#include "platform/FileName.h"

namespace fs = std::filesystem;

void JoinSurrogatePairs(std::wstring& text) {
  // The compaction works in place, because out never passes i, so each slot is read before it is
  // overwritten. Example: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  size_t out = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto high = static_cast<uint32_t>(text[i]);
    const auto low = i + 1 < text.size() ? static_cast<uint32_t>(text[i + 1]) : 0;
    if (high >= 0xD800 && high <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
      text[out++] = static_cast<wchar_t>(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
      ++i;
    } else {
      text[out++] = text[i];
    }
  }
  text.resize(out);
}

std::string ToUtf8(const std::wstring& text) {
  std::wstring characters = text;
  JoinSurrogatePairs(characters);
  std::string out;
  out.reserve(characters.size());
  for (const wchar_t character : characters) {
    // Lone surrogates and values past U+10FFFF have no UTF-8 form and are written as U+FFFD.
    const uint32_t c = IsUnicodeCharacter(character) ? static_cast<uint32_t>(character) : 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two bytes carry 11 bits. Example: U+00E9 gives 0xC3 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring FromUtf8(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of continuation bytes. A stray continuation byte (0x80 to
    // 0xBF) or a byte of 0xF8 and above gives -1.
    int extra = b < 0x80           ? 0
                : (b >> 5) == 0x6  ? 1
                : (b >> 4) == 0xE  ? 2
                : (b >> 3) == 0x1E ? 3
                                   : -1;
    uint32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // The whole sequence must lie inside the text, so a sequence cut short at the end is invalid.
    bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    // An overlong form, an encoded surrogate or a code point past U+10FFFF
    // is no character: text would otherwise differ from its own file name.
    static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed only once extra is known to be 0 to 3. Example: 0xC0 0x80 decodes to 0,
    // below 0x80, so it is rejected as overlong.
    if (valid && (c < kSmallest[extra] || !IsUnicodeCharacter(static_cast<wchar_t>(c)))) {
      valid = false;
    }
    if (!valid) {
      out += L'\uFFFD';
      // Only the lead byte is skipped and the following bytes are decoded afresh, so each bad byte
      // yields its own U+FFFD.
      ++i;
      continue;
    }
    out += static_cast<wchar_t>(c);
    i += extra + 1;
  }
  return out;
}

fs::path NativePath(const std::wstring& programPath) {
  std::string text = ToUtf8(programPath);
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  fs::path path(text);
  std::error_code error;
  // A path that exists as written, or an empty one, needs no case search.
  if (text.empty() || fs::exists(path, error)) return path;

  // Walk the components, replacing each missing one by an entry of the same
  // name in another case when its folder holds one.
  fs::path resolved = path.root_path();
  for (const fs::path& part : path.relative_path()) {
    fs::path candidate = resolved / part;
    // "." and ".." are kept as written, and a component that exists is taken with its exact name.
    if (part == "." || part == ".." || fs::exists(candidate, error)) {
      resolved = candidate;
      continue;
    }
    const std::wstring wanted = FromUtf8(part.string());
    fs::path folder = resolved.empty() ? fs::path(".") : resolved;
    fs::path match;
    // The first case-insensitive match in directory order wins. A folder that cannot be read gives
    // no match.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      std::string name = it->path().filename().string();
      if (EqualNoCase(FromUtf8(name), wanted)) {
        match = name;
        break;
      }
    }
    // Without a match the component is kept as given, so the rest of the path is still built and
    // the result names a path that does not exist.
    resolved /= match.empty() ? part : match;
  }
  return resolved;
}
