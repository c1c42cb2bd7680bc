#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/Clock.h"

// The tests' sound service: it plays nothing but writes down every call with
// the time of the clock, keeps open counts as the real one does, and knows
// which files are playing on that clock. A file opens when it exists on disk
// and is not listed in failingOpens. Its length is the one a test put in
// lengths, else the length a WAV header gives, else kDefaultLengthMs.
class RecordingAudio : public AudioBackend {
 public:
  enum class Op { Open, Play, Stop, Seek, Length, Close };
  struct Call {
    Op op;
    std::wstring path;
    int argument;  // Seek: the position
    uint32_t at;   // clock milliseconds
    bool operator==(const Call&) const = default;
  };
  static constexpr int kDefaultLengthMs = 1000;

  explicit RecordingAudio(Clock& clock) : clock_(clock) {}

  bool Open(const std::wstring& path) override;
  bool Play(const std::wstring& path) override;
  bool Stop(const std::wstring& path) override;
  bool Seek(const std::wstring& path, int milliseconds) override;
  int Length(const std::wstring& path) override;
  bool Close(const std::wstring& path) override;

  // The paths of the calls of one kind, in call order.
  std::vector<std::wstring> PathsOf(Op op) const;
  // True from a successful Play until the file's remaining length has passed
  // on the clock, or until Stop, Seek or the last Close.
  bool IsPlaying(const std::wstring& path) const;
  int OpenCount(const std::wstring& path) const;

  std::vector<Call> calls;
  std::map<std::wstring, int> lengths;
  std::set<std::wstring> failingOpens;

 private:
  struct File {
    int opens = 0;
    int lengthMs = 0;
    int positionMs = 0;
    bool playing = false;
    uint32_t endsAt = 0;
  };
  void Record(Op op, const std::wstring& path, int argument = 0);
  File* Find(const std::wstring& path);
  int LengthOf(const std::wstring& path, const File& file) const;

  Clock& clock_;
  std::map<std::wstring, File> files_;
};
