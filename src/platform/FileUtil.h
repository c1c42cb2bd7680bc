#pragma once
#include <string>
#include <vector>

// A list of the files matching a wildcard pattern, handed out one by one in
// listing order (ascending, case-insensitive) or shuffled. Paths keep the
// program's backslash form: the pattern's folder prefix + the entry name.
class CFileUtil {
 public:
  // Replaces the list with the files matching pattern ("sfx\coin*.wav").
  // False when nothing matched or the folder could not be read to its end.
  bool List(const std::wstring& pattern);
  // Appends path when a file of that name exists.
  bool AddFile(const std::wstring& path);
  // True when a search for path (a name or a pattern) finds any entry.
  static bool Exists(const std::wstring& path);

  int Count() const { return static_cast<int>(files_.size()); }
  std::wstring File(int index) const;
  std::wstring FileName(int index) const;

  // Shuffles the list now and again whenever NextFile wraps around.
  void Shuffle();
  // With advanceFirst the cursor moves on before the file is taken.
  std::wstring NextFile(bool advanceFirst);
  std::wstring CurrentFile();
  void Clear() { files_.clear(); }

  static constexpr const wchar_t* kEmptyMarker = L"CFileUtil::NextFile EMPTY";

 private:
  void ShuffleList();

  std::vector<std::wstring> files_;
  int cursor_ = 0;
  bool shuffle_ = false;
};
