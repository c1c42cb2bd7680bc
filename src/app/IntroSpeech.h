#pragma once
#include <string>

#include "app/SceneId.h"
#include "platform/FileUtil.h"

// The spoken welcome a scene may give the built-in guest profile: a different
// set of clips ("a" to "m") for each of the first thirteen visits of a scene
// in one run of the program, silent from the fourteenth visit on.
class IntroSpeech {
 public:
  static constexpr int kVisitsWithSpeech = 13;

  // The clip pattern of a visit, "speech\<language>\intro\<scene>\<letter>*.wav";
  // empty from the fourteenth visit on or for an id outside the scene table.
  static std::wstring ClipPattern(SceneId id, const std::wstring& language, int visit);

  void Prepare(SceneId id, const std::wstring& language, int visit);
  const CFileUtil& Clips() const { return clips_; }

 private:
  CFileUtil clips_;
};
