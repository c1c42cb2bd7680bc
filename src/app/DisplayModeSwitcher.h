#pragma once
#include <optional>

#include "platform/Display.h"

// Changes the screen to a full-screen display mode and back at exit.
class DisplayModeSwitcher {
 public:
  explicit DisplayModeSwitcher(Display& display) : display_(display) {}

  // Of the modes with exactly this size and depth, sets the last listed one
  // that passes the test (the highest refresh rate); noTopFrequency leaves
  // the refresh rate to the system.
  bool ChangeTo(int width, int height, int bitsPerPixel, bool noTopFrequency);
  // Returns to the mode kept by ChangeTo, else to the desktop's configured mode.
  void Restore();

 private:
  Display& display_;
  std::optional<DisplayMode> kept_;
};
