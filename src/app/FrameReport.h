#pragma once
#include <cstdint>
#include <string>

#include "app/SceneId.h"
#include "platform/Clock.h"

// What the frame loop tells measurements and the end-to-end tests when the
// environment variable VELMORA_REPORT_FRAMES is 1: how many frames it
// presented, when it presented the first (on the wall clock, to compare with
// the moment the program was started) and, for each change of scene, the
// time from the input that asked for it to the new scene's first frame.
class FrameReport {
 public:
  explicit FrameReport(Clock& clock);

  // A scene change asked for in the turn that started at inputMs.
  void SceneChanged(SceneId id, uint32_t inputMs);
  void Presented();
  // Writes the report to the standard error, when it was asked for.
  void Print() const;

 private:
  Clock& clock_;
  bool wanted_ = false;
  int frames_ = 0;
  int64_t firstFrameWallMs_ = 0;
  SceneId changedTo_ = Scene::Stay;  // waiting for its first frame
  uint32_t changeInputMs_ = 0;
  std::string changes_;
};
