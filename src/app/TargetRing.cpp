#include "app/TargetRing.h"

#include "app/MainWindow.h"
#include "graphics/Sprite.h"
#include "platform/Clock.h"

void TargetRing::Clear() {
  targets_.clear();
  current = -1;
}

void TargetRing::SetStepInterval(float seconds) {
  stepIntervalMs_ = static_cast<int>(seconds * 1000);
  if (seconds != 0) nextStepAt_ = clock_.Milliseconds() + stepIntervalMs_;
}

void TargetRing::Next() {
  ++current;
  if (current >= Count()) current = 0;
  JumpToCurrent();
}

void TargetRing::Select(int index, bool jump) {
  if (index < 0 || index >= Count()) return;
  current = index;
  if (jump) JumpToCurrent();
}

void TargetRing::JumpToCurrent() {
  if (!HasCurrent() || !window_) return;
  const Sprite& target = *targets_[current];
  const int px = static_cast<int>(target.CenterX());
  int py = static_cast<int>(target.CenterY());
  if (aimBottom) {
    py = static_cast<int>(target.y + target.height - 1);
  } else if (aimTop) {
    py = static_cast<int>(target.y);
  }
  window_->MovePointerTo(px, py);
}

void TargetRing::Activate() {
  if (!HasCurrent() || !window_) return;
  const Sprite& target = *targets_[current];
  window_->SendMouseDown(static_cast<int>(target.CenterX()), static_cast<int>(target.CenterY()));
}

void TargetRing::RemoveAt(int index, bool restart) {
  if (index < 0 || index >= Count()) return;
  targets_.erase(targets_.begin() + index);
  if (restart) {
    current = 0;
    JumpToCurrent();
  } else {
    current = -1;
  }
}

void TargetRing::Remove(const Sprite* target) {
  for (int i = 0; i < Count(); ++i) {
    if (targets_[i] != target) continue;
    targets_.erase(targets_.begin() + i);
    if (i <= current) --current;
    return;
  }
}

void TargetRing::Tick() {
  if (stepIntervalMs_ == 0) return;
  const uint32_t now = clock_.Milliseconds();
  // Compared as a signed difference so the 49-day wrap of the tick count is harmless.
  if (!IsAfter(now, nextStepAt_)) return;
  Next();
  nextStepAt_ = now + stepIntervalMs_;
  ++automaticSteps_;
}

void TargetRing::RestartScan() {
  if (stepIntervalMs_ == 0) return;
  Select(0, true);
  nextStepAt_ = clock_.Milliseconds() + stepIntervalMs_;
}
