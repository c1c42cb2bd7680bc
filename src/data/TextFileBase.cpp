/*
 * Holds the closing shared by the text reader and writer, and the Windows-1252 mapping they use
 * for files without a byte-order mark.
 */
#include "data/TextFileBase.h"

#include <unistd.h>

CTextFileBase::~CTextFileBase() {
  // In a destructor only the base version could run anyway; the writer's own destructor has
  // flushed before this.
  CTextFileBase::Close();
}

void CTextFileBase::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  bufferPos_ = 0;
}

namespace {
// 0x80 to 0x9F; the five unassigned bytes keep their C1 control code points.
constexpr wchar_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

wchar_t Windows1252::ToWide(uint8_t byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : static_cast<wchar_t>(byte);
}

bool Windows1252::FromWide(wchar_t c, uint8_t& byte) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    byte = static_cast<uint8_t>(c);
    return true;
  }
  // A linear search over the 32 entries: U+20AC is found at index 0 and gives byte 0x80.
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == c) {
      byte = static_cast<uint8_t>(0x80 + i);
      return true;
    }
  }
  byte = '?';
  return false;
}
