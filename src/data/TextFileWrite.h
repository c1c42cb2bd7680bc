#pragma once
#include <string>

#include "data/TextFileBase.h"

// Writes wide text, numbers and CR LF line ends in a chosen encoding, with the
// encoding's byte-order mark. Characters above U+FFFF are written as UTF-16
// surrogate pairs (each unit then encoded), as the reader hands them back.
// Output is buffered; a failing write closes the file and throws
// CTextFileException, and so does a Close whose final flush fails.
class CTextFileWrite : public CTextFileBase {
 public:
  CTextFileWrite() = default;
  CTextFileWrite(const std::wstring& path, TextEncoding encoding) { Open(path, encoding); }
  ~CTextFileWrite() override;

  // Creates or replaces the file; false when it cannot be created.
  bool Open(const std::wstring& path, TextEncoding encoding);
  void WriteText(const std::wstring& text);
  void WriteNumber(int value);
  // 12 significant digits, the shortest general form ("0.5", "1e+20").
  void WriteReal(double value);
  void WriteEndLine();
  // True when an ANSI text held a character Windows-1252 cannot show ('?').
  bool CharactersReplaced() const { return replaced_; }
  void Close() override;
  // Close, after waiting until everything written is on the disk; throws like
  // Close. For a finished file that is about to replace an older one.
  void CloseDurably();

 private:
  void WriteUnit(uint32_t unit);
  void PutByte(uint8_t byte);
  void Flush();

  bool replaced_ = false;
};
