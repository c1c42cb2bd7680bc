#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace {

class SystemClock : public Clock {
 public:
  uint32_t Milliseconds() override {
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Since()).count());
  }
  void Sleep(uint32_t milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  uint64_t Counter() override {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Since()).count());
  }
  uint64_t CounterFrequency() override { return 1'000'000'000; }

 private:
  std::chrono::steady_clock::duration Since() const {
    return std::chrono::steady_clock::now() - start_;
  }
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

SystemClock& TheSystemClock() {
  static SystemClock clock;
  return clock;
}

Clock* installed = nullptr;

}  // namespace

Clock& ProcessClock() {
  return installed ? *installed : TheSystemClock();
}

void SetProcessClock(Clock* clock) {
  installed = clock;
}
