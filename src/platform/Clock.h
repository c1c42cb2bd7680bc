#pragma once
#include <cstdint>

// The program's one source of time. Every millisecond reading (frame timers,
// sprite clocks, scene deadlines) goes through the process clock, so the
// headless platform can replace it with a virtual clock that tests advance.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; wraps like a 32-bit tick count.
  virtual uint32_t Milliseconds() = 0;
  virtual void Sleep(uint32_t milliseconds) = 0;
  // A high-resolution counter; a frequency of 0 means there is none.
  virtual uint64_t Counter() = 0;
  virtual uint64_t CounterFrequency() = 0;
};

// The clock every part of the program reads. It is the system's steady clock
// unless a platform installs another one.
Clock& ProcessClock();
// Installs clock as the process clock; nullptr returns to the system clock.
void SetProcessClock(Clock* clock);

// Whether the millisecond reading now lies after deadline, correct across the
// 32-bit wrap as long as the two are less than 24 days apart.
inline bool IsAfter(uint32_t now, uint32_t deadline) {
  return static_cast<int32_t>(now - deadline) > 0;
}
