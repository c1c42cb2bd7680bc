#pragma once
#include <cstdint>

class Clock;

// Measures the time between frames on the platform's clock: the frame loop
// ticks one, the training games' info overlay another. All instances feed two
// process-wide accumulators, so currentFps of any instance counts the ticks of
// all instances together.
class FrameTimer {
 public:
  explicit FrameTimer(Clock& clock) : clock_(clock) { Reset(); }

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

 private:
  Clock& clock_;
};
