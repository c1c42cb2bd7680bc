/*
 * Plays sounds through SDL2_mixer, keeping one Sound per path with an open count so that repeated
 * Opens share it. Each WAV chunk holds a channel taken from channelInUse_, which grows when every
 * channel is busy. MP3 music goes through the mixer's single music stream, and playingMusic_
 * records which Sound owns that stream. Seek only halts playback and stores a position; the next
 * Play starts from there.
 */
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "platform/FileName.h"
#include "platform/NativePath.h"

namespace {

constexpr int kInitialChannels = 16;

bool StartDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // It asks for 44100 Hz, stereo and 1024-sample buffers, and the constructor reads back what the
  // device really gives. On failure the audio subsystem is shut down so that a second try starts
  // afresh.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool IsMp3(const std::wstring& path) {
  // Compares the last four characters without regard to case, so song.MP3 counts as music.
  return path.size() >= 4 && EqualNoCase(path.substr(path.size() - 4), L".mp3");
}

}  // namespace

MixerAudio::MixerAudio() {
  device_ = StartDevice();
  if (!device_) {
    // No sound card (a server, a test machine): mix into nothing, so files
    // still open and report the lengths that the scenes time their steps by.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    device_ = StartDevice();
  }
  if (!device_) return;
  Mix_Init(MIX_INIT_MP3);
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate_, &format, &channels);
  // Bytes per sample frame: 16-bit stereo gives 2 * 2 = 4.
  frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  channelInUse_.resize(Mix_AllocateChannels(kInitialChannels));
}

MixerAudio::~MixerAudio() {
  if (!device_) return;
  // Chunks and music are freed while the mixer is still open.
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::Sound* MixerAudio::Find(const std::wstring& path) {
  const auto it = sounds_.find(path);
  return it == sounds_.end() ? nullptr : &it->second;
}

int MixerAudio::TakeChannel() {
  size_t channel = 0;
  while (channel < channelInUse_.size() && channelInUse_[channel]) ++channel;
  if (channel == channelInUse_.size()) {
    // When all channels are busy, the count grows to twice plus one, so 16 becomes 33; if the
    // mixer added none, there is no free channel.
    channelInUse_.resize(Mix_AllocateChannels(static_cast<int>(channelInUse_.size() * 2 + 1)));
    if (channel >= channelInUse_.size()) return -1;
  }
  channelInUse_[channel] = true;
  return static_cast<int>(channel);
}

void MixerAudio::Halt(Sound& sound) {
  if (sound.channel >= 0) Mix_HaltChannel(sound.channel);
  // Only the music that is playing is halted, because every MP3 Sound shares the one stream.
  if (sound.music && sound.music.get() == playingMusic_) {
    Mix_HaltMusic();
    playingMusic_ = nullptr;
  }
}

int MixerAudio::ChunkLengthMs(const Mix_Chunk& chunk) const {
  if (rate_ <= 0 || frameBytes_ <= 0) return 0;
  // Converts bytes to whole frames, then to milliseconds: 176400 bytes at 4 bytes per frame and
  // 44100 Hz is 44100 frames, which is 1000 ms.
  return static_cast<int>(uint64_t{chunk.alen} / frameBytes_ * 1000 / rate_);
}

bool MixerAudio::Open(const std::wstring& path) {
  if (Sound* sound = Find(path)) {
    ++sound->opens;
    return true;
  }
  if (!device_) return false;
  const std::string file = NativePath(path).string();
  Sound sound;
  if (IsMp3(path)) {
    sound.music.reset(Mix_LoadMUS(file.c_str()));
    if (!sound.music) return false;
  } else {
    sound.chunk.reset(Mix_LoadWAV(file.c_str()));
    // A WAV that loaded but found no free channel fails too, and its chunk is freed along with
    // sound.
    sound.channel = sound.chunk ? TakeChannel() : -1;
    if (sound.channel < 0) return false;
  }
  sound.opens = 1;
  sounds_.emplace(path, std::move(sound));
  return true;
}

bool MixerAudio::Play(const std::wstring& path) {
  Sound* sound = Find(path);
  if (!sound) return false;
  if (sound->music) {
    if (Mix_PlayMusic(sound->music.get(), 0) != 0) return false;
    playingMusic_ = sound->music.get();
    return sound->positionMs == 0 || Mix_SetMusicPosition(sound->positionMs / 1000.0) == 0;
  }
  // The mixer may be reading the old view: halt before replacing it.
  Mix_HaltChannel(sound->channel);
  sound->fromPosition.reset();
  Mix_Chunk* source = sound->chunk.get();
  if (sound->positionMs > 0) {
    // Seeking within a chunk means playing the rest of its samples, from a
    // whole frame. (Mix_SetMusicPosition would round a WAV to whole seconds.)
    const uint64_t offset = uint64_t{static_cast<uint32_t>(sound->positionMs)} * rate_ / 1000 *
                            static_cast<uint64_t>(frameBytes_);
    if (offset >= source->alen) return true;  // past the end: nothing left to hear
    sound->fromPosition.reset(
        Mix_QuickLoad_RAW(source->abuf + offset, source->alen - static_cast<Uint32>(offset)));
    if (!sound->fromPosition) return false;
    source = sound->fromPosition.get();
  }
  return Mix_PlayChannel(sound->channel, source, 0) >= 0;
}

bool MixerAudio::Stop(const std::wstring& path) {
  Sound* sound = Find(path);
  if (!sound) return false;
  // positionMs is kept, so a Play after Stop starts again from the last seek, not from where
  // playback stopped.
  Halt(*sound);
  return true;
}

bool MixerAudio::Seek(const std::wstring& path, int milliseconds) {
  Sound* sound = Find(path);
  if (!sound || milliseconds < 0) return false;
  Halt(*sound);
  sound->positionMs = milliseconds;
  return true;
}

int MixerAudio::Length(const std::wstring& path) {
  Sound* sound = Find(path);
  if (!sound) return 0;
  if (sound->chunk) return ChunkLengthMs(*sound->chunk);
  const double seconds = Mix_MusicDuration(sound->music.get());
  return seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : 0;
}

bool MixerAudio::Close(const std::wstring& path) {
  Sound* sound = Find(path);
  if (!sound) return false;
  if (--sound->opens > 0) return true;
  Halt(*sound);
  if (sound->channel >= 0) channelInUse_[sound->channel] = false;
  sounds_.erase(path);
  return true;
}
