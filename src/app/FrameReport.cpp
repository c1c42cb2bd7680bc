/*
 * Counts the frames the loop presents. When VELMORA_REPORT_FRAMES starts with '1', it also records
 * the wall time of the first frame and how long each scene change took from its input to its next
 * presented frame, and Print writes these to stderr.
 */
#include "app/FrameReport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/NativePath.h"

FrameReport::FrameReport(Clock& clock) : clock_(clock) {
  const char* report = std::getenv("VELMORA_REPORT_FRAMES");
  wanted_ = report && *report == '1';
}

void FrameReport::SceneChanged(SceneId id, uint32_t inputMs) {
  changedTo_ = id;
  changeInputMs_ = inputMs;
}

void FrameReport::Presented() {
  // Frames are counted even when no report is wanted.
  ++frames_;
  if (!wanted_) return;
  if (frames_ == 1) {
    // The wall clock, not the program's clock: the measurement compares it
    // with the time the program was started.
    firstFrameWallMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  }
  if (changedTo_ != Scene::Stay) {
    // Unsigned subtraction survives a clock wrap: with the input at 4294967290 and now at 6, the
    // result is 12.
    const uint32_t took = clock_.Milliseconds() - changeInputMs_;
    changes_ += "scene " + ToUtf8(Scene::Name(changedTo_)) + " on screen " + std::to_string(took) +
                " ms after its input\n";
    // Resetting to Stay reports each change once. A second SceneChanged before the next present
    // replaces the first one.
    changedTo_ = Scene::Stay;
  }
}

void FrameReport::Print() const {
  if (!wanted_) return;
  std::fprintf(stderr, "frames presented by the loop: %d\n", frames_);
  std::fprintf(stderr, "first frame at %lld ms since the epoch\n",
               static_cast<long long>(firstFrameWallMs_));
  std::fputs(changes_.c_str(), stderr);
}
