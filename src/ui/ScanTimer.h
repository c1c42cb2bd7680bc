#pragma once
#include <cstdint>

// The clock of automatic switch scanning in the modal boxes: with one switch
// the focus steps by itself every interval, and the switch chooses what is
// focused. The first tick only starts the interval, and a move by hand
// restarts it, so the user always gets a full interval to react.
class ScanTimer {
 public:
  // 0 turns scanning off.
  void SetInterval(int intervalMs);
  // The user moved by hand: the next step waits a full interval.
  void Restart() { started_ = false; }
  // True when a step is due at nowMs; the next one is then an interval later.
  bool Due(uint32_t nowMs);

 private:
  int intervalMs_ = 0;
  uint32_t nextStepAt_ = 0;
  bool started_ = false;
};
