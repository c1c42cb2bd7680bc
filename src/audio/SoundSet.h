#pragma once
#include <string>

#include "platform/AudioBackend.h"
#include "platform/FileUtil.h"

// A small ordered group of sound files a scene plays: one click, the coin
// sounds of a folder, the instruction clips of a game. A file's number in the
// set is its place in opening order (or in the shuffled order after Shuffle).
// The set opens its files through the audio backend and, when destroyed,
// stops and closes them. Failures are silent: a sound that cannot be played is
// simply not heard.
class SoundSet {
 public:
  explicit SoundSet(AudioBackend& audio) : audio_(audio) {}
  ~SoundSet();
  SoundSet(const SoundSet&) = delete;
  SoundSet& operator=(const SoundSet&) = delete;

  // Opens path ("sfx\click.wav") and adds it when the file exists, even when
  // it could not be opened, so the numbers of the other files stay the same.
  void Open(const std::wstring& path);
  // Opens every file matching pattern ("sfx\coin*.wav"), in listing order.
  void OpenAll(const std::wstring& pattern);
  // Opens one file chosen at random among the matches of pattern.
  void OpenOneAtRandom(const std::wstring& pattern);

  // Plays file index from its start; an index outside the set plays nothing.
  void Play(int index);
  // Plays the next file in order; after the last one it starts over, in a new
  // order when the set is shuffled. Returns the length of the file it played,
  // so a caller can wait for its end (0 when nothing could play).
  int PlayNext();
  bool AllPlayed() const { return cursor_ >= files_.Count(); }
  // Shuffles the files now and again each time PlayNext starts over.
  void Shuffle();
  // Stops every file; returns how many were asked to stop.
  int StopAll();
  // Closes every file and empties the set.
  void CloseAll();
  void Seek(int milliseconds, int index);
  // Milliseconds; 0 for an index outside the set or a file that did not open.
  int Length(int index);
  // The length of the file PlayNext will play while not AllPlayed; 0 after
  // that, since PlayNext first starts over.
  int LengthOfCurrent() { return Length(cursor_); }

  int Count() const { return files_.Count(); }
  std::wstring File(int index) const { return files_.File(index); }
  // The kind of device the last Open asked for, from the path's last four
  // characters: "Waveaudio" for ".wav", "mpegvideo" for ".mp3", else those
  // characters themselves. The backend tells formats apart on its own.
  const std::wstring& DeviceType() const { return deviceType_; }
  // The last request as a command line, for diagnostics ("Play sfx\click.wav").
  const std::wstring& Command() const { return command_; }
  bool LastSucceeded() const { return succeeded_; }
  bool Stopped() const { return stopped_; }

 private:
  void Send(const std::wstring& command, bool succeeded);

  AudioBackend& audio_;
  CFileUtil files_;
  std::wstring deviceType_;
  std::wstring command_;
  bool succeeded_ = true;
  bool stopped_ = false;
  bool shuffle_ = false;
  int cursor_ = 0;
};
