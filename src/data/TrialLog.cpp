#include "data/TrialLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>

#include "platform/DurableFile.h"
#include "platform/NativePath.h"

namespace TrialLog {

const char* const kHeader =
    "time,game,day,round,span,direction,shown,clicked,result,click ms,late ms";

namespace {

template <typename Number>
std::string Joined(const std::vector<Number>& values) {
  std::string text;
  for (const Number value : values) {
    if (!text.empty()) text += ' ';
    text += std::to_string(value);
  }
  return text;
}

const char* ResultWord(TrialRecord::Result result) {
  switch (result) {
    case TrialRecord::Result::Right:
      return "right";
    case TrialRecord::Result::Wrong:
      return "wrong";
    default:
      return "time-out";
  }
}

// A text cell; quoted when it holds what would split or end the cell.
std::string Cell(const std::wstring& text) {
  const std::string utf8 = ToUtf8(text);
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
  std::string quoted = "\"";
  for (const char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// True when the file holds no more than a beginning of start: nothing yet,
// or a header that an earlier write left unfinished.
bool IsStartCutShort(int fd, off_t size, const std::string& start) {
  if (size >= static_cast<off_t>(start.size())) return false;
  std::string held(static_cast<size_t>(size), '\0');
  return ::pread(fd, held.data(), held.size(), 0) == size &&
         start.compare(0, held.size(), held) == 0;
}

bool EndsLine(int fd, off_t size) {
  char last = 0;
  return ::pread(fd, &last, 1, size - 1) == 1 && last == '\n';
}

}  // namespace

std::string Line(const TrialRecord& r) {
  return Cell(r.when) + ',' + Cell(r.game) + ',' + std::to_string(r.day) + ',' +
         std::to_string(r.round) + ',' + std::to_string(r.span) + ',' +
         (r.direction ? "backward" : "forward") + ',' + Joined(r.shown) + ',' + Joined(r.clicked) +
         ',' + ResultWord(r.result) + ',' + Joined(r.clickMs) + ',' + Joined(r.lateMs);
}

bool Append(const std::wstring& path, const TrialRecord& record) {
  const int fd = ::open(NativePath(path).c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string start = std::string("\xEF\xBB\xBF") + kHeader + "\r\n";
  off_t size = ::lseek(fd, 0, SEEK_END);
  std::string bytes;
  if (size >= 0 && IsStartCutShort(fd, size, start)) {
    // Empty, or cut inside its first line: the log starts again with its header.
    if (::ftruncate(fd, 0) == 0) size = 0;
    bytes = start;
  } else if (size > 0 && !EndsLine(fd, size)) {
    // A line cut short by an earlier stop keeps its own line.
    bytes = "\r\n";
  }
  bytes += Line(record) + "\r\n";
  bool written = size >= 0 && DurableFile::WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Whatever part of the line reached the file goes again, so the next line
  // does not join a fragment.
  if (!written && size >= 0 && ::ftruncate(fd, size) == 0) ::fsync(fd);
  return ::close(fd) == 0 && written;
}

std::wstring TimeText(std::time_t time) {
  std::tm local{};
  char text[32] = {};
  if (!localtime_r(&time, &local) ||
      !std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local)) {
    return L"";
  }
  return FromUtf8(text);
}

}  // namespace TrialLog
