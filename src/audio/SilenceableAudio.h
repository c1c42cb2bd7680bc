#pragma once
#include "platform/AudioBackend.h"

// An audio backend in front of another that can be silenced: while silent,
// playing does nothing, but files still open and report their lengths, so
// whatever waits for a sound to end keeps its timing. A game's effects go
// through one, so the trainee's "sound" option can switch them off.
class SilenceableAudio : public AudioBackend {
 public:
  explicit SilenceableAudio(AudioBackend& audio) : audio_(audio) {}

  void SetSilent(bool silent) { silent_ = silent; }

  bool Open(const std::wstring& path) override { return audio_.Open(path); }
  bool Play(const std::wstring& path) override { return silent_ || audio_.Play(path); }
  bool Stop(const std::wstring& path) override { return audio_.Stop(path); }
  bool Seek(const std::wstring& path, int milliseconds) override {
    return audio_.Seek(path, milliseconds);
  }
  int Length(const std::wstring& path) override { return audio_.Length(path); }
  bool Close(const std::wstring& path) override { return audio_.Close(path); }

 private:
  AudioBackend& audio_;
  bool silent_ = false;
};
