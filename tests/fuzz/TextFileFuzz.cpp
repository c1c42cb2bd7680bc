// Reads any bytes as a text file (byte-order marks, UTF-8, UTF-16 either
// way, Windows-1252 without a mark), writes the lines back in the encoding
// they came in and in the profiles' UTF-8, and checks that both read back as
// the same lines.
#include <string>
#include <vector>

#include "FuzzBed.h"
#include "data/TextFileRead.h"
#include "data/TextFileWrite.h"

namespace {

std::vector<std::wstring> ReadLines(const std::wstring& path, TextEncoding& encoding) {
  CTextFileRead file;
  fuzz::Require(file.Open(path), "a written text file cannot be opened");
  encoding = file.Encoding();
  std::vector<std::wstring> lines;
  std::wstring line;
  while (file.ReadLine(line)) lines.push_back(line);
  return lines;
}

void CheckRewrite(const std::vector<std::wstring>& lines, TextEncoding encoding) {
  {
    CTextFileWrite file;
    fuzz::Require(file.Open(L"rewritten.txt", encoding), "cannot write the text file back");
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) file.WriteEndLine();
      file.WriteText(lines[i]);
    }
    fuzz::Require(!file.CharactersReplaced(), "a character read could not be written back");
    file.Close();
  }
  TextEncoding again = kEncodingAnsi;
  const std::vector<std::wstring> reread = ReadLines(L"rewritten.txt", again);
  fuzz::Require(again == encoding, "the rewritten file reads in another encoding");
  fuzz::Require(reread == lines, "the rewritten file reads as other lines (encoding " +
                                     std::to_string(encoding) + ")");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput("input.txt", data, size);
  TextEncoding encoding = kEncodingAnsi;
  const std::vector<std::wstring> lines = ReadLines(L"input.txt", encoding);
  fuzz::Require(!lines.empty(), "an existing file read as no line at all");
  CheckRewrite(lines, encoding);
  if (encoding != kEncodingUtf8) CheckRewrite(lines, kEncodingUtf8);
  return 0;
}
