/*
 * Turns wide text into bytes of the chosen encoding and gathers them in the base's 1024-byte
 * buffer; PutByte flushes whenever the buffer fills, and Close or CloseDurably write out the rest.
 * Any failing write closes the descriptor and throws, so afterwards the writer is closed and
 * WriteText ignores further text.
 */
#include "data/TextFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "data/TextFileException.h"
#include "platform/NativePath.h"

CTextFileWrite::~CTextFileWrite() {
  // A destructor cannot report a failed flush; callers that must know call Close.
  try {
    Close();
  } catch (const CTextFileException&) {
  }
}

bool CTextFileWrite::Open(const std::wstring& path, TextEncoding encoding) {
  Close();
  encoding_ = encoding;
  // Reset for each file, so CharactersReplaced speaks only of the current one.
  replaced_ = false;
  fd_ = ::open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  switch (encoding_) {
    case kEncodingUtf16BigEndian:
      // The mark goes into the buffer and reaches the disk with the first flush.
      PutByte(0xFE), PutByte(0xFF);
      break;
    case kEncodingUtf16LittleEndian:
      PutByte(0xFF), PutByte(0xFE);
      break;
    case kEncodingUtf8:
      PutByte(0xEF), PutByte(0xBB), PutByte(0xBF);
      break;
    default:
      break;
  }
  return true;
}

void CTextFileWrite::WriteText(const std::wstring& text) {
  if (!IsOpen()) return;
  for (wchar_t wc : text) {
    const auto c = static_cast<uint32_t>(wc);
    // U+1F600 gives 0xD83D then 0xDE00; ANSI has no room for either half, so there such characters
    // become U+FFFD and then '?'.
    if (c > 0xFFFF && c <= 0x10FFFF && encoding_ != kEncodingAnsi) {
      WriteUnit(0xD800 + ((c - 0x10000) >> 10));
      WriteUnit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      WriteUnit(c > 0xFFFF ? 0xFFFD : c);
    }
  }
}

void CTextFileWrite::WriteNumber(int value) {
  WriteText(std::to_wstring(value));
}

void CTextFileWrite::WriteReal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  std::wstring wide;
  // snprintf's output is plain ASCII, so widening each char is enough.
  for (const char* p = text; *p; ++p) wide += static_cast<wchar_t>(*p);
  WriteText(wide);
}

void CTextFileWrite::WriteEndLine() {
  WriteText(L"\r\n");
}

void CTextFileWrite::WriteUnit(uint32_t unit) {
  switch (encoding_) {
    case kEncodingUtf16BigEndian:
      PutByte(static_cast<uint8_t>(unit >> 8));
      PutByte(static_cast<uint8_t>(unit));
      break;
    case kEncodingUtf16LittleEndian:
      PutByte(static_cast<uint8_t>(unit));
      PutByte(static_cast<uint8_t>(unit >> 8));
      break;
    case kEncodingUtf8:
      if (unit < 0x80) {
        PutByte(static_cast<uint8_t>(unit));
      } else if (unit < 0x800) {
        PutByte(static_cast<uint8_t>(0xC0 | unit >> 6));
        PutByte(static_cast<uint8_t>(0x80 | (unit & 0x3F)));
      } else {
        // Three bytes cover every unit up to U+FFFF, lone surrogate halves included, which the
        // reader joins back into one character.
        PutByte(static_cast<uint8_t>(0xE0 | unit >> 12));
        PutByte(static_cast<uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
        PutByte(static_cast<uint8_t>(0x80 | (unit & 0x3F)));
      }
      break;
    default: {
      uint8_t byte;
      // On failure FromWide has set byte to '?', which is written in its place.
      if (!Windows1252::FromWide(static_cast<wchar_t>(unit), byte)) replaced_ = true;
      PutByte(byte);
    }
  }
}

void CTextFileWrite::PutByte(uint8_t byte) {
  buffer_[bufferPos_++] = byte;
  if (bufferPos_ == buffer_.size()) Flush();
}

void CTextFileWrite::Flush() {
  size_t done = 0;
  while (done < bufferPos_) {
    const ssize_t wrote = ::write(fd_, buffer_.data() + done, bufferPos_ - done);
    if (wrote < 0 && errno == EINTR) continue;
    // A write that moves no bytes is treated as a full disk, so the loop cannot spin forever.
    if (wrote <= 0) {
      const int error = wrote < 0 ? errno : ENOSPC;
      bufferPos_ = 0;
      // The base Close, so no flush is tried again on the failing descriptor.
      CTextFileBase::Close();
      throw CTextFileException(static_cast<uint32_t>(error));
    }
    done += static_cast<size_t>(wrote);
  }
  bufferPos_ = 0;
}

void CTextFileWrite::Close() {
  if (IsOpen() && bufferPos_ > 0) Flush();
  CTextFileBase::Close();
}

void CTextFileWrite::CloseDurably() {
  if (!IsOpen()) return;
  if (bufferPos_ > 0) Flush();
  // fsync waits until the data is on the disk; its failure throws, so WriteFileSafely never
  // renames a file that may be incomplete.
  if (::fsync(fd_) != 0) {
    const int error = errno;
    CTextFileBase::Close();
    throw CTextFileException(static_cast<uint32_t>(error));
  }
  CTextFileBase::Close();
}
