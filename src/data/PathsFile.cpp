#include "data/PathsFile.h"

#include "data/TextFileException.h"
#include "data/TextFileRead.h"

PathsFile PathsFile::Read(const std::wstring& path) {
  PathsFile paths;
  CTextFileRead file;
  if (!file.Open(path)) return paths;
  // A line counts only once it was read whole.
  std::wstring line;
  try {
    if (file.ReadLine(line)) {
      paths.folder = line;
      if (file.ReadLine(line)) paths.subfolder = line;
    }
  } catch (const CTextFileException&) {
  }
  file.Close();
  return paths;
}
