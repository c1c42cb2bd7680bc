#pragma once
#include <cstdint>
#include <string>

#include "app/SceneId.h"
#include "audio/SoundSet.h"
#include "platform/AudioBackend.h"
#include "platform/Clock.h"

// The spoken welcome a scene may give the built-in guest profile: a different
// set of clips ("a" to "m") for each of the first thirteen visits of a scene
// in one run of the program, silent from the fourteenth visit on. The clips
// play once each, in name order: the first one second after the player was
// made, each further one a second after the one before has ended. Destroying
// the player silences it.
class IntroSpeech {
 public:
  static constexpr int kVisitsWithSpeech = 13;

  IntroSpeech(AudioBackend& audio, Clock& clock);

  // The clip pattern of a visit, "speech\<language>\intro\<scene>\<letter>*.wav";
  // empty from the fourteenth visit on or for an id outside the scene table.
  static std::wstring ClipPattern(SceneId id, const std::wstring& language, int visit);

  void Prepare(SceneId id, const std::wstring& language, int visit);
  // Starts the next clip when its time has come.
  void Tick();
  // Silences the welcome for good: the trainee has started to play.
  void Stop();
  const SoundSet& Clips() const { return clips_; }

 private:
  static constexpr uint32_t kPauseMs = 1000;

  Clock& clock_;
  SoundSet clips_;
  uint32_t nextPlayAt_;
  bool stopped_ = false;
};
