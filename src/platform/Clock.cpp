/*
 * Implements the real clock by measuring steady-clock time elapsed since the object was built.
 * Readings are in milliseconds for timers and in nanoseconds for the counter, matching its fixed
 * frequency.
 */
#include "platform/Clock.h"

#include <thread>

uint32_t SystemClock::Milliseconds() {
  // The cast keeps only the low 32 bits, so the reading wraps after about 49.7 days, as IsAfter
  // expects.
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Since()).count());
}

void SystemClock::Sleep(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint64_t SystemClock::Counter() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(Since()).count());
}

std::chrono::steady_clock::duration SystemClock::Since() const {
  return std::chrono::steady_clock::now() - start_;
}
