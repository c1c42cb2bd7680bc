// Reads any bytes as data/paths.txt, checks that the folder and sub-folder it
// names are single lines, writes them back as the two lines of a UTF-8 file
// and checks that this reads as the same choice. Only the reading is fuzzed:
// applying the choice makes folders wherever the file says.
#include <string>

#include "FuzzBed.h"
#include "data/PathsFile.h"
#include "data/TextFileWrite.h"

namespace {

bool OneLine(const std::wstring& value) { return value.find_first_of(L"\r\n") == std::wstring::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput("data/paths.txt", data, size);
  const PathsFile paths = PathsFile::Read(L"data\\paths.txt");
  fuzz::Require(OneLine(paths.folder) && OneLine(paths.subfolder), "a value holds a line break");
  {
    CTextFileWrite file;
    fuzz::Require(file.Open(L"data\\rewritten.txt", kEncodingUtf8), "cannot write the choice back");
    file.WriteText(paths.folder);
    file.WriteEndLine();
    file.WriteText(paths.subfolder);
    file.Close();
  }
  const PathsFile again = PathsFile::Read(L"data\\rewritten.txt");
  fuzz::Require(again.folder == paths.folder, "the folder reads back otherwise");
  fuzz::Require(again.subfolder == paths.subfolder, "the sub-folder reads back otherwise");
  return 0;
}
