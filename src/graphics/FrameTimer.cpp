/*
 * Times frames from either the platform's high-resolution counter or its millisecond clock, the
 * choice being made once in Start. Each Tick turns a fresh reading into the last frame's seconds,
 * a running total and whole seconds since Start. It also feeds the file-wide accumulators, which
 * yield currentFps and averageFps about once a second. Now reads elapsed time without changing any
 * field.
 */
#include "graphics/FrameTimer.h"

#include "platform/Clock.h"

namespace {
// Shared by every FrameTimer: frames and seconds since currentFps was last computed.
unsigned sharedFrameCount = 0;
float sharedSeconds = 0.0f;
}  // namespace

void FrameTimer::ResetSharedAccumulators() {
  sharedFrameCount = 0;
  sharedSeconds = 0.0f;
}

void FrameTimer::Reset() {
  highResolution = false;
  lastFrameSeconds = 0.0f;
  frames = 0;
  totalSeconds = 0.0f;
  wholeSecondsSinceStart = 0;
  averageFps = 0.0f;
  currentFps = 0.0f;
  counterLast = counterStart = counterFrequency = 0;
  tickLast = tickStart = 0;
}

void FrameTimer::Start() {
  counterFrequency = clock_.CounterFrequency();
  // A frequency of zero means there is no counter, so Tick and Now fall back to milliseconds.
  highResolution = counterFrequency != 0;
  if (highResolution) {
    counterStart = counterLast = clock_.Counter();
  } else {
    tickStart = tickLast = clock_.Milliseconds();
  }
  lastFrameSeconds = 0.0f;
  totalSeconds = 0.0f;
  averageFps = 0.0f;
  currentFps = 0.0f;
  wholeSecondsSinceStart = 0;
}

void FrameTimer::Tick() {
  ++frames;
  if (highResolution) {
    const uint64_t reading = clock_.Counter();
    lastFrameSeconds = static_cast<float>(static_cast<double>(reading - counterLast) /
                                          static_cast<double>(counterFrequency));
    wholeSecondsSinceStart = static_cast<int>((reading - counterStart) / counterFrequency);
    counterLast = reading;
  } else {
    const uint32_t tick = clock_.Milliseconds();
    // Unsigned subtraction keeps the difference right across a wrap of the 32-bit millisecond
    // count: 5 - 4294967291 gives 10.
    lastFrameSeconds = static_cast<float>(static_cast<uint32_t>(tick - tickLast) / 1000.0);
    wholeSecondsSinceStart = static_cast<int>(static_cast<uint32_t>(tick - tickStart) / 1000);
    tickLast = tick;
  }
  totalSeconds += lastFrameSeconds;
  ++sharedFrameCount;
  sharedSeconds += lastFrameSeconds;
  // Both rates refresh only once a second of ticks, summed over every instance, has gathered.
  // Until then they keep their last values, which are zero after Start.
  if (sharedSeconds >= 1.0f) {
    currentFps = static_cast<float>(sharedFrameCount) / sharedSeconds;
    sharedFrameCount = 0;
    sharedSeconds = 0.0f;
    averageFps = static_cast<float>(frames) / totalSeconds;
  }
}

double FrameTimer::Now() const {
  if (highResolution) {
    return static_cast<double>(clock_.Counter() - counterStart) /
           static_cast<double>(counterFrequency);
  }
  return static_cast<uint32_t>(clock_.Milliseconds() - tickStart) / 1000.0;
}
