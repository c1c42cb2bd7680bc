#pragma once
#include <string>

// What data\paths.txt asks for: its first line names the profiles folder
// ("USER" for a folder named after the program in the user's documents
// folder), its second a sub-folder of it to create. Reading only reads: the
// profile applies the result (see Profile::ChooseFolder).
struct PathsFile {
  static constexpr const wchar_t* kPerUserFolder = L"USER";

  std::wstring folder;     // empty: the default folder
  std::wstring subfolder;  // empty: none

  // The two lines of the file at path (a program path); a missing file, a
  // missing line or one that cannot be read leaves its value empty.
  static PathsFile Read(const std::wstring& path);
};
