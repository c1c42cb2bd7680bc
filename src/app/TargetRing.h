#pragma once
#include <cstdint>
#include <vector>

class Clock;
class MainWindow;
class Sprite;

// A scene's ordered list of clickable places for keyboard and switch users:
// stepping moves the pointer to the next place, activating clicks it, and
// with one-switch use the ring steps by itself every few seconds. The pointer
// stays on a place that moves (a wagon on a turning wheel, a swimming fish)
// until the user takes it away with the mouse.
class TargetRing {
 public:
  // Automatic steps are timed on clock.
  explicit TargetRing(Clock& clock) : clock_(clock) {}

  void SetWindow(MainWindow* window) { window_ = window; }
  void Clear();
  void Add(Sprite* target) { targets_.push_back(target); }
  // 0 turns automatic stepping off.
  void SetStepInterval(float seconds);
  int Count() const { return static_cast<int>(targets_.size()); }
  // The target the ring is on, or nullptr.
  const Sprite* CurrentTarget() const { return HasCurrent() ? targets_[current] : nullptr; }
  // How many steps the ring has taken by itself; each one is heard.
  unsigned AutomaticSteps() const { return automaticSteps_; }

  void Next();
  void Select(int index, bool jump);
  void JumpToCurrent();
  // Clicks the centre of the current target.
  void Activate();
  void RemoveAt(int index, bool restart);
  void RemoveCurrent(bool restart) { RemoveAt(current, restart); }
  // Removes target wherever it is; the next step goes to the place after it.
  void Remove(const Sprite* target);
  // Steps when the automatic interval has passed.
  void Tick();
  // Moves the pointer along with the current target, while it is still where
  // the ring put it.
  void Follow();
  // Automatic stepping starts over: the pointer goes to the first target,
  // which keeps it a full interval. Nothing without automatic stepping.
  void RestartScan();

  bool aimTop = false;
  bool aimBottom = false;  // wins over aimTop
  int current = -1;

 private:
  bool HasCurrent() const { return current >= 0 && current < Count(); }
  // Where the pointer goes on target: its centre, or its top or bottom edge.
  void AimAt(const Sprite& target, int& px, int& py) const;

  std::vector<Sprite*> targets_;
  int stepIntervalMs_ = 0;
  uint32_t nextStepAt_ = 0;
  Clock& clock_;
  MainWindow* window_ = nullptr;
  // Where the ring last put the pointer, while it follows the current target.
  bool following_ = false;
  int placedX_ = 0, placedY_ = 0;
  unsigned automaticSteps_ = 0;
};
