#include "app/TargetRing.h"

#include <cstdlib>

#include "app/MainWindow.h"
#include "graphics/Sprite.h"
#include "platform/Clock.h"

namespace {
// A pointer this close to where the ring put it is still the ring's: the
// window system may round a warp by a pixel.
constexpr int kStillPlacedPixels = 2;
}  // namespace

void TargetRing::Clear() {
  targets_.clear();
  current = -1;
  following_ = false;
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

void TargetRing::AimAt(const Sprite& target, int& px, int& py) const {
  px = static_cast<int>(target.CenterX());
  py = static_cast<int>(target.CenterY());
  if (aimBottom) {
    py = static_cast<int>(target.y + target.height - 1);
  } else if (aimTop) {
    py = static_cast<int>(target.y);
  }
}

void TargetRing::JumpToCurrent() {
  if (!HasCurrent() || !window_) return;
  AimAt(*targets_[current], placedX_, placedY_);
  window_->MovePointerTo(placedX_, placedY_);
  following_ = true;
}

void TargetRing::Follow() {
  if (!following_ || !HasCurrent() || !window_) return;
  int aimX = 0, aimY = 0;
  AimAt(*targets_[current], aimX, aimY);
  if (aimX == placedX_ && aimY == placedY_) return;
  int px = 0, py = 0;
  window_->GetPointer().Position(px, py);
  if (std::abs(px - placedX_) > kStillPlacedPixels ||
      std::abs(py - placedY_) > kStillPlacedPixels) {
    following_ = false;  // the user took the pointer
    return;
  }
  placedX_ = aimX, placedY_ = aimY;
  window_->MovePointerTo(aimX, aimY);
}

void TargetRing::Activate() {
  if (!HasCurrent() || !window_) return;
  const Sprite& target = *targets_[current];
  window_->SendMouseDown(static_cast<int>(target.CenterX()), static_cast<int>(target.CenterY()));
}

void TargetRing::RemoveAt(int index, bool restart) {
  if (index < 0 || index >= Count()) return;
  targets_.erase(targets_.begin() + index);
  following_ = false;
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
    // The pointer stays where it was, on nothing the ring knows any more.
    if (i == current) following_ = false;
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
