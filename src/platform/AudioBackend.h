#pragma once
#include <string>

// The sound service SoundSet plays through. A file is known by the program's
// own path it was opened with (its alias), so every call names that path.
//
// Open loads the file and waits until it is ready. It may be called again for
// a path that is already open (two sound sets holding the same click), which
// only counts: the file is released on its last Close, so one set closing a
// shared file never silences another. A failed Open counts nothing.
// Play starts at the position of the last Seek (the start after Open) and
// returns at once; playing a file that is playing starts it again. Seek stops
// the file. Every call on a path that is not open fails and does nothing;
// Length then reports 0.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual bool Open(const std::wstring& path) = 0;
  virtual bool Play(const std::wstring& path) = 0;
  virtual bool Stop(const std::wstring& path) = 0;
  virtual bool Seek(const std::wstring& path, int milliseconds) = 0;
  // The whole length of the file in milliseconds.
  virtual int Length(const std::wstring& path) = 0;
  virtual bool Close(const std::wstring& path) = 0;
};
