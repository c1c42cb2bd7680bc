#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The encodings a text file may have; the number is what callers pass.
enum TextEncoding : int {
  kEncodingAnsi = 0,  // Windows-1252, no byte-order mark
  kEncodingUtf16BigEndian = 1,
  kEncodingUtf16LittleEndian = 2,
  kEncodingUtf8 = 3,
};

// What the text-file reader and writer share: the encoding, the open file and
// a 1024-byte buffer between the file and the characters.
class CTextFileBase {
 public:
  static constexpr size_t kBufferSize = 1024;

  CTextFileBase() = default;
  virtual ~CTextFileBase();
  CTextFileBase(const CTextFileBase&) = delete;
  CTextFileBase& operator=(const CTextFileBase&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  TextEncoding Encoding() const { return encoding_; }
  virtual void Close();

 protected:
  TextEncoding encoding_ = kEncodingAnsi;
  int fd_ = -1;
  std::array<uint8_t, kBufferSize> buffer_{};
  size_t bufferPos_ = 0;
};

// Windows-1252, the code page of files without a byte-order mark.
namespace Windows1252 {
wchar_t ToWide(uint8_t byte);
// The byte for a character; false (and '?') when the code page has none.
bool FromWide(wchar_t c, uint8_t& byte);
}  // namespace Windows1252
