#include "ui/ScanTimer.h"

#include <algorithm>

void ScanTimer::SetInterval(int intervalMs) {
  intervalMs_ = std::max(0, intervalMs);
  started_ = false;
}

bool ScanTimer::Due(uint32_t nowMs) {
  if (intervalMs_ == 0) return false;
  if (!started_) {
    started_ = true;
    nextStepAt_ = nowMs + static_cast<uint32_t>(intervalMs_);
    return false;
  }
  // A signed difference, so the wrap of the tick count is harmless.
  if (static_cast<int32_t>(nowMs - nextStepAt_) < 0) return false;
  nextStepAt_ = nowMs + static_cast<uint32_t>(intervalMs_);
  return true;
}
