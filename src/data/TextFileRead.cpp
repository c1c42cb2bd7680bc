#include "data/TextFileRead.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "data/TextFileException.h"
#include "platform/NativePath.h"

bool CTextFileRead::Open(const std::wstring& path) {
  Close();
  fd_ = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  endOfFile_ = false;
  firstLine_ = true;
  DetectEncoding();
  return true;
}

void CTextFileRead::Close() {
  CTextFileBase::Close();
  bufferFill_ = 0;
  endOfFile_ = true;
  hasPushBack_ = false;
}

// Looks at the first bytes of the buffer; without a mark reading starts at
// the first byte again.
void CTextFileRead::DetectEncoding() {
  NextByte();  // fills the buffer
  bufferPos_ = 0;
  endOfFile_ = false;
  const uint8_t* b = buffer_.data();
  if (bufferFill_ >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
    encoding_ = kEncodingUtf16LittleEndian;
    bufferPos_ = 2;
  } else if (bufferFill_ >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
    encoding_ = kEncodingUtf16BigEndian;
    bufferPos_ = 2;
  } else if (bufferFill_ >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
    encoding_ = kEncodingUtf8;
    bufferPos_ = 3;
  } else {
    encoding_ = kEncodingAnsi;
  }
}

// The next byte; at the end of the file sets the flag and gives 0.
uint8_t CTextFileRead::NextByte() {
  if (bufferPos_ >= bufferFill_) {
    ssize_t got;
    do {
      got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      const int error = errno;
      Close();
      throw CTextFileException(static_cast<uint32_t>(error));
    }
    bufferFill_ = static_cast<size_t>(got);
    bufferPos_ = 0;
    if (got == 0) {
      endOfFile_ = true;
      return 0;
    }
  }
  return buffer_[bufferPos_++];
}

wchar_t CTextFileRead::NextChar() {
  if (hasPushBack_) {
    hasPushBack_ = false;
    return pushBack_;
  }
  const uint32_t b = NextByte();
  switch (encoding_) {
    case kEncodingUtf16BigEndian:
      return static_cast<wchar_t>(b << 8 | NextByte());
    case kEncodingUtf16LittleEndian:
      return static_cast<wchar_t>(b | NextByte() << 8);
    case kEncodingUtf8:
      if (b < 0x80) return static_cast<wchar_t>(b);
      if ((b & 0xE0) == 0xC0) return static_cast<wchar_t>(((b * 64) & 0x7FF) | (NextByte() & 0x3F));
      if ((b & 0xF0) == 0xE0) {
        const uint32_t b2 = NextByte();
        const uint32_t b3 = NextByte();
        return static_cast<wchar_t>((((b * 64) | (b2 & 0x3F)) * 64 | (b3 & 0x3F)) & 0xFFFF);
      }
      return 0xFFFD;  // a stray continuation byte or a four-byte lead
    default:
      return Windows1252::ToWide(static_cast<uint8_t>(b));
  }
}

bool CTextFileRead::ReadLine(std::wstring& line) {
  line.clear();
  if (endOfFile_) return false;
  wchar_t c = NextChar();
  if (!firstLine_) {
    // Skip the terminator of the previous line: CR LF, CR or LF.
    if (c == L'\r') c = NextChar();
    if (c == L'\n' && !endOfFile_) c = NextChar();
  }
  firstLine_ = false;
  while (!endOfFile_ && c != L'\r' && c != L'\n') {
    line += c;
    c = NextChar();
  }
  pushBack_ = c;
  hasPushBack_ = !endOfFile_;
  // A wide character holds any code point here, so a character the file
  // stores as a surrogate pair (UTF-16, and the program's own UTF-8 writer)
  // becomes one character again: text read back equals the text written.
  JoinSurrogatePairs(line);
  return true;
}
