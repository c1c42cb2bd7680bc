/*
 * Builds and hands out a list of files from a wildcard pattern in backslash form. Search splits
 * the pattern at its last backslash into a folder prefix and a mask, reads that folder through
 * NativePath, and returns the matching entries sorted case-insensitively. List keeps only the
 * non-folders, as prefix + name, while Exists only asks whether anything matched. NextFile walks a
 * cursor over the list and reshuffles it each time the cursor wraps, once Shuffle was called.
 */
#include "platform/FileUtil.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FileName.h"
#include "platform/NativePath.h"
#include "platform/Random.h"

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::wstring name;
  bool directory;
};

// The entries of the pattern's folder whose names match its mask, sorted
// ascending without regard to case. complete is false when the folder could
// not be read to its end.
std::vector<Entry> Search(const std::wstring& pattern, std::wstring& prefix, bool& complete) {
  // Only backslashes split. "sfx\coin*.wav" gives prefix "sfx\" and mask "coin*.wav". A pattern
  // ending in a backslash has an empty mask and finds nothing.
  const size_t slash = pattern.find_last_of(L'\\');
  prefix = slash == std::wstring::npos ? L"" : pattern.substr(0, slash + 1);
  const std::wstring mask = pattern.substr(prefix.size());
  std::vector<Entry> found;
  complete = true;
  if (mask.empty()) return found;

  std::error_code error;
  const fs::path folder = prefix.empty() ? fs::path(".") : NativePath(prefix);
  fs::directory_iterator it(folder, error);
  for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
    std::wstring name = FromUtf8(it->path().filename().string());
    if (!MatchesMask(name, mask)) continue;
    std::error_code typeError;
    // A failed type query gives false, so such an entry counts as a file.
    found.push_back({std::move(name), it->is_directory(typeError)});
  }
  if (error) complete = false;
  std::sort(found.begin(), found.end(),
            [](const Entry& a, const Entry& b) { return LessNoCase(a.name, b.name); });
  return found;
}

}  // namespace

bool CFileUtil::List(const std::wstring& pattern) {
  files_.clear();
  std::wstring prefix;
  bool complete = false;
  const std::vector<Entry> found = Search(pattern, prefix, complete);
  for (const Entry& entry : found) {
    if (!entry.directory) files_.push_back(prefix + entry.name);
  }
  return complete && !found.empty();
}

bool CFileUtil::AddFile(const std::wstring& path) {
  std::error_code error;
  if (!fs::is_regular_file(NativePath(path), error)) return false;
  files_.push_back(path);
  return true;
}

bool CFileUtil::Exists(const std::wstring& path) {
  std::wstring prefix;
  bool complete = false;
  return !Search(path, prefix, complete).empty();
}

std::wstring CFileUtil::File(int index) const {
  // An index outside the list gives an empty string rather than failing.
  if (index < 0 || index >= Count()) return L"";
  return files_[index];
}

std::wstring CFileUtil::FileName(int index) const {
  const std::wstring path = File(index);
  const size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

void CFileUtil::Shuffle() {
  shuffle_ = true;
  ShuffleList();
}

void CFileUtil::ShuffleList() {
  // Each entry k from the second on is swapped with the one at the index RandomBelow(k + 1)
  // returns, building the shuffled order from the front.
  for (int k = 1; k < Count(); ++k) std::swap(files_[k], files_[RandomBelow(k + 1)]);
}

std::wstring CFileUtil::NextFile(bool advanceFirst) {
  if (files_.empty()) return kEmptyMarker;
  // The cursor leaves the range after the last file was taken without advanceFirst, or after the
  // list shrank; restarting at 0 is the one point where a shuffled list is reshuffled.
  if (cursor_ < 0 || cursor_ >= Count()) {
    cursor_ = 0;
    if (shuffle_) ShuffleList();
  }
  // With 3 files and the cursor at 2, NextFile(true) returns files_[0] and the cursor stays on it.
  // NextFile(false) returns files_[2] and leaves the cursor at 3, so the next call wraps.
  if (advanceFirst) {
    cursor_ = (cursor_ + 1) % Count();
    return files_[cursor_];
  }
  return files_[cursor_++];
}

std::wstring CFileUtil::CurrentFile() {
  if (files_.empty()) return L"";
  // A cursor outside the list is handed to NextFile, which resets it, may reshuffle, and takes the
  // first file.
  if (cursor_ < 0 || cursor_ >= Count()) return NextFile(false);
  return files_[cursor_];
}
