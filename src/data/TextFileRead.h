#pragma once
#include <string>

#include "data/TextFileBase.h"

// Reads a text file line by line into wide strings. The encoding comes from
// the byte-order mark (UTF-16 either way, UTF-8), else Windows-1252. CR LF, a
// lone CR and a lone LF each end a line; a file whose last line ends with a
// line end yields one more, empty line. A file that cannot be opened reads as
// empty. A failing read closes the file and throws CTextFileException.
class CTextFileRead : public CTextFileBase {
 public:
  CTextFileRead() = default;
  explicit CTextFileRead(const std::wstring& path) { Open(path); }

  // A program path (backslashes allowed); false when it cannot be read.
  bool Open(const std::wstring& path);
  bool IsEndOfFile() const { return endOfFile_; }
  // The next line without its terminator; false once the end was reached.
  bool ReadLine(std::wstring& line);
  void Close() override;

 private:
  void DetectEncoding();
  uint8_t NextByte();
  wchar_t NextChar();

  size_t bufferFill_ = 0;
  bool endOfFile_ = true;
  bool firstLine_ = true;
  bool hasPushBack_ = false;
  wchar_t pushBack_ = 0;
};
