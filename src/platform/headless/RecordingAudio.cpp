/*
 * Records each audio call with the virtual clock's time and simulates playback without a sound
 * device. An opened file gets its length from its WAV header, or kDefaultLengthMs. Play stores an
 * end time from the clock, which IsPlaying compares with the clock's current reading. Files are
 * reference-counted by path, so repeated opens share one entry and only the last Close forgets it.
 * The public lengths map overrides stored lengths, and failingOpens makes chosen paths fail to
 * open.
 */
#include "platform/headless/RecordingAudio.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/NativePath.h"

namespace {

uint32_t LittleEndian32(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  // Reads four bytes least significant first. The top byte is widened to uint32_t before its
  // 24-bit shift so the shift stays unsigned.
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

// The length a RIFF WAVE file's header gives; 0 when the file is not one.
int WavLengthMs(const std::wstring& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  char riff[12];
  if (!in.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return 0;
  }
  uint32_t bytesPerSecond = 0;
  char chunk[8];
  // Walks the chunks in file order, so a data chunk that comes before any fmt chunk gives 0.
  while (in.read(chunk, sizeof chunk)) {
    const uint32_t size = LittleEndian32(chunk + 4);
    if (std::memcmp(chunk, "data", 4) == 0) {
      // A 176400-byte data chunk at 44100 bytes per second gives 4000 ms. The product is taken in
      // 64 bits so large chunks do not overflow.
      return bytesPerSecond == 0 ? 0 : static_cast<int>(uint64_t{size} * 1000 / bytesPerSecond);
    }
    std::streamoff skip = size + (size & 1);  // chunks are padded to even sizes
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char format[12];
      if (size < sizeof format || !in.read(format, sizeof format)) return 0;
      bytesPerSecond = LittleEndian32(format + 8);
      // Only the first 12 bytes of fmt are read, with bytes per second at offset 8, so the rest of
      // the chunk is still skipped.
      skip -= sizeof format;
    }
    in.seekg(skip, std::ios::cur);
  }
  return 0;
}

}  // namespace

void RecordingAudio::Record(Op op, const std::wstring& path, int argument) {
  calls.push_back({op, path, argument, clock_.Milliseconds()});
}

RecordingAudio::File* RecordingAudio::Find(const std::wstring& path) {
  const auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

bool RecordingAudio::Open(const std::wstring& path) {
  Record(Op::Open, path);
  // A path that is already open only gains a reference, and its existing length and playback state
  // stay.
  if (File* file = Find(path)) {
    ++file->opens;
    return true;
  }
  std::error_code error;
  // failingOpens is checked first, so listed paths fail even when the file exists. A filesystem
  // error counts as not a regular file.
  if (failingOpens.count(path) || !std::filesystem::is_regular_file(NativePath(path), error)) {
    return false;
  }
  const int headerLength = WavLengthMs(path);
  // The entry starts with one open. A header that is unreadable or not WAV gives 0, which falls
  // back to kDefaultLengthMs.
  files_[path] = {1, headerLength > 0 ? headerLength : kDefaultLengthMs};
  return true;
}

bool RecordingAudio::Play(const std::wstring& path) {
  Record(Op::Play, path);
  File* file = Find(path);
  if (!file) return false;
  // Plays from the seek position: with length 3000 and position 1000 at clock 500, endsAt is 2500.
  // A position past the end is clamped to an end time of now.
  const int remaining = LengthOf(path, *file) - file->positionMs;
  file->playing = true;
  file->endsAt = clock_.Milliseconds() + static_cast<uint32_t>(remaining > 0 ? remaining : 0);
  return true;
}

bool RecordingAudio::Stop(const std::wstring& path) {
  Record(Op::Stop, path);
  File* file = Find(path);
  if (!file) return false;
  file->playing = false;
  return true;
}

bool RecordingAudio::Seek(const std::wstring& path, int milliseconds) {
  Record(Op::Seek, path, milliseconds);
  File* file = Find(path);
  // Negative positions are rejected. Seeking stops playback, so Play must be called again, and it
  // then computes the end from the new position.
  if (!file || milliseconds < 0) return false;
  file->playing = false;
  file->positionMs = milliseconds;
  return true;
}

int RecordingAudio::Length(const std::wstring& path) {
  Record(Op::Length, path);
  const File* file = Find(path);
  return file ? LengthOf(path, *file) : 0;
}

int RecordingAudio::LengthOf(const std::wstring& path, const File& file) const {
  // A length set by the test wins over the stored one, even for a file opened earlier.
  const auto set = lengths.find(path);
  return set == lengths.end() ? file.lengthMs : set->second;
}

bool RecordingAudio::Close(const std::wstring& path) {
  Record(Op::Close, path);
  File* file = Find(path);
  if (!file) return false;
  // Dropping the last reference erases the entry, so a later Open reads the header again and
  // starts a fresh entry.
  if (--file->opens == 0) files_.erase(path);
  return true;
}

std::vector<std::wstring> RecordingAudio::PathsOf(Op op) const {
  std::vector<std::wstring> paths;
  for (const Call& call : calls) {
    // Calls keep their order, so the paths come back in the order the operations were made,
    // repeats included.
    if (call.op == op) paths.push_back(call.path);
  }
  return paths;
}

bool RecordingAudio::IsPlaying(const std::wstring& path) const {
  const auto it = files_.find(path);
  if (it == files_.end() || !it->second.playing) return false;
  return IsAfter(it->second.endsAt, clock_.Milliseconds());
}

int RecordingAudio::OpenCount(const std::wstring& path) const {
  const auto it = files_.find(path);
  // Gives 0 for a path that was never opened or has been closed as often as it was opened.
  return it == files_.end() ? 0 : it->second.opens;
}
