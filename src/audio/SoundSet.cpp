/*
 * Plays a scene's sounds by turning each request into a call on the audio backend and recording it
 * with Send as a command line and a success flag, which Command and LastSucceeded then report. The
 * file list, its order and the PlayNext cursor live in files_ and cursor_, and Play, Seek, Length
 * and Stop find their path by index there. CloseAll empties the list, so calls made after it find
 * no file.
 */
#include "audio/SoundSet.h"

#include <algorithm>

#include "platform/MissingFiles.h"

SoundSet::~SoundSet() {
  // Every file is stopped before any is closed.
  StopAll();
  CloseAll();
}

void SoundSet::Send(const std::wstring& command, bool succeeded) {
  command_ = command;
  succeeded_ = succeeded;
}

void SoundSet::Open(const std::wstring& path) {
  // Compared exactly, so "x.WAV" names a device type of its own. Only the
  // recorded type depends on it: the backend tells formats apart itself.
  const std::wstring ending = path.substr(path.size() - std::min<size_t>(path.size(), 4));
  deviceType_ = ending == L".wav" ? L"Waveaudio" : ending == L".mp3" ? L"mpegvideo" : ending;
  Send(L"Open " + path + L" ALIAS " + path + L" TYPE " + deviceType_ + L" wait", audio_.Open(path));
  if (!files_.AddFile(path)) ReportMissing("sound", path);
}

void SoundSet::OpenAll(const std::wstring& pattern) {
  CFileUtil matches;
  matches.List(pattern);
  if (matches.Count() == 0) ReportMissing("sound", pattern);
  for (int i = 0; i < matches.Count(); ++i) Open(matches.File(i));
}

void SoundSet::OpenOneAtRandom(const std::wstring& pattern) {
  CFileUtil matches;
  matches.List(pattern);
  // Shuffled before the first match is taken, so the one opened is the first of a random order;
  // with no match nothing is opened.
  matches.Shuffle();
  if (matches.Count() == 0) ReportMissing("sound", pattern);
  if (matches.Count() > 0) Open(matches.File(0));
}

void SoundSet::Play(int index) {
  if (index < 0 || index >= Count()) return;
  stopped_ = false;
  // Rewinding first makes a sound that was heard before play again from its start.
  Seek(0, index);
  const std::wstring path = files_.File(index);
  Send(L"Play " + path, audio_.Play(path));
}

int SoundSet::PlayNext() {
  // Example with three files: after the third, cursor_ is 3, so the list is reshuffled when
  // Shuffle was called and play resumes at 0. With no files, Length and Play both find index 0
  // outside the set and 0 is returned.
  if (cursor_ >= Count()) {
    if (shuffle_) files_.Shuffle();
    cursor_ = 0;
  }
  // Measured before it starts, so Play stays the last request.
  const int length = Length(cursor_);
  Play(cursor_++);
  return length;
}

void SoundSet::Shuffle() {
  shuffle_ = true;
  files_.Shuffle();
}

int SoundSet::StopAll() {
  stopped_ = true;
  for (int i = 0; i < Count(); ++i) {
    const std::wstring path = files_.File(i);
    Send(L"Stop " + path, audio_.Stop(path));
  }
  return Count();
}

void SoundSet::CloseAll() {
  for (int i = 0; i < Count(); ++i) {
    const std::wstring path = files_.File(i);
    Send(L"Close " + path, audio_.Close(path));
  }
  files_.Clear();
  cursor_ = 0;
}

void SoundSet::Seek(int milliseconds, int index) {
  if (index < 0 || index >= Count()) return;
  const std::wstring path = files_.File(index);
  Send(L"Seek " + path + L" to " + std::to_wstring(milliseconds), audio_.Seek(path, milliseconds));
}

int SoundSet::Length(int index) {
  if (index < 0 || index >= Count()) return 0;
  const std::wstring path = files_.File(index);
  const int length = audio_.Length(path);
  // Success is recorded as a length above zero.
  Send(L"Status " + path + L" length", length > 0);
  return length;
}
