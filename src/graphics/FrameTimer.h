#pragma once
#include <cstdint>

// Measures the time between frames on the process clock. The frame loop ticks
// one; every Sprite ticks its own as its animation clock. All instances feed
// two process-wide accumulators, so currentFps of any instance counts the
// ticks of all instances together.
class FrameTimer {
 public:
  FrameTimer() { Reset(); }

  void Reset();
  // Chooses the high-resolution counter when there is one and takes the start reading.
  void Start();
  // Once per frame: measures the last frame and refreshes the figures below.
  void Tick();
  // Seconds since Start, from a fresh reading, without ticking.
  double Now() const;

  bool highResolution;
  float lastFrameSeconds;
  unsigned frames;
  float totalSeconds;
  int wholeSecondsSinceStart;
  float averageFps;
  float currentFps;
  uint64_t counterLast, counterStart, counterFrequency;
  uint32_t tickLast, tickStart;

  // Resets the process-wide accumulators (for tests and a fresh start).
  static void ResetSharedAccumulators();
};
