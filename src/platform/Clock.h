#pragma once
#include <chrono>
#include <cstdint>

// The program's one source of time. The platform hands one to every part that
// reads the time (frame timers, target rings, scene deadlines, sprites through
// their scene), so the headless platform can give a virtual clock that tests
// advance.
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

// The system's steady clock: the real platform's clock.
class SystemClock : public Clock {
 public:
  uint32_t Milliseconds() override;
  void Sleep(uint32_t milliseconds) override;
  uint64_t Counter() override;
  uint64_t CounterFrequency() override { return 1'000'000'000; }

 private:
  std::chrono::steady_clock::duration Since() const;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Whether the millisecond reading now lies after deadline, correct across the
// 32-bit wrap as long as the two are less than 24 days apart.
inline bool IsAfter(uint32_t now, uint32_t deadline) {
  return static_cast<int32_t>(now - deadline) > 0;
}
