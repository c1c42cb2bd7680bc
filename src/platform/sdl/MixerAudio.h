#pragma once
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

// The real sound service on SDL2_mixer. WAV files (effects and speech) are
// decoded whole into chunks, each on a channel of its own so that any number
// of them can sound at once and each can be stopped alone; MP3 files (music)
// are streamed, one at a time. Without a sound card it plays on SDL's dummy
// audio driver: silent, but files open and report their lengths. While it
// lives SDL's audio subsystem is running.
class MixerAudio : public AudioBackend {
 public:
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool Open(const std::wstring& path) override;
  bool Play(const std::wstring& path) override;
  bool Stop(const std::wstring& path) override;
  bool Seek(const std::wstring& path, int milliseconds) override;
  int Length(const std::wstring& path) override;
  bool Close(const std::wstring& path) override;

  // False when not even the dummy driver would open; every Open then fails.
  bool HasDevice() const { return device_; }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };
  struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };
  using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  struct Sound {
    int opens = 0;
    std::unique_ptr<Mix_Music, MusicDeleter> music;
    Chunk chunk;
    // A view of chunk's samples from the seek position on. Declared after
    // chunk so that it goes first: it must never outlive the samples.
    Chunk fromPosition;
    int channel = -1;
    int positionMs = 0;
  };

  Sound* Find(const std::wstring& path);
  int TakeChannel();
  // Halts what the sound is playing.
  void Halt(Sound& sound);
  int ChunkLengthMs(const Mix_Chunk& chunk) const;

  bool device_ = false;
  int rate_ = 0;
  int frameBytes_ = 0;
  std::vector<bool> channelInUse_;
  Mix_Music* playingMusic_ = nullptr;
  std::map<std::wstring, Sound> sounds_;
};
