#include "data/ProfileName.h"

#include <algorithm>
#include <array>

#include "platform/FileName.h"
#include "platform/NativePath.h"

namespace ProfileName {

namespace {

// The longest thing added to a name on disk: the hidden temporary file of a
// safe save, "." + name + ".pro.tmp".
constexpr size_t kLongestAddition = 9;
constexpr size_t kFileNameBytes = 255;

bool IsControl(wchar_t c) {
  return c < 0x20 || c == 0x7F;
}

// Windows refuses these as file names, whatever extension follows.
bool IsDeviceName(const std::wstring& name) {
  static const std::array<const wchar_t*, 4> kPlain = {L"CON", L"PRN", L"AUX", L"NUL"};
  const std::wstring stem = name.substr(0, name.find(L'.'));
  for (const wchar_t* device : kPlain) {
    if (EqualNoCase(stem, device)) return true;
  }
  if (stem.size() == 4 && stem[3] >= L'1' && stem[3] <= L'9') {
    const std::wstring prefix = stem.substr(0, 3);
    return EqualNoCase(prefix, L"COM") || EqualNoCase(prefix, L"LPT");
  }
  return false;
}

}  // namespace

bool StaysInFolder(const std::wstring& name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  for (const wchar_t c : name) {
    if (c == L'/' || c == L'\\' || IsControl(c)) return false;
  }
  return true;
}

bool IsValidForNewProfile(const std::wstring& name) {
  if (!StaysInFolder(name)) return false;
  // Written as U+FFFD, two names of such values would share their files.
  if (!std::all_of(name.begin(), name.end(), IsUnicodeCharacter)) return false;
  if (name.find_first_of(L"<>:\"|?*") != std::wstring::npos) return false;
  if (name.back() == L'.' || name.back() == L' ') return false;
  if (IsDeviceName(name)) return false;
  return ToUtf8(name).size() + kLongestAddition <= kFileNameBytes;
}

}  // namespace ProfileName
