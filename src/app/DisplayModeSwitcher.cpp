/*
 * Switches the screen to a listed display mode of a given size and depth, and remembers the mode
 * that was current before. Restore returns to that remembered mode, or to the desktop mode when no
 * switch succeeded or that return fails.
 */
#include "app/DisplayModeSwitcher.h"

#include <iterator>

bool DisplayModeSwitcher::ChangeTo(int width, int height, int bitsPerPixel, bool noTopFrequency) {
  // The current mode is read before any change is made.
  const DisplayMode previous = display_.CurrentMode();
  std::vector<DisplayMode> candidates;
  for (const DisplayMode& mode : display_.Modes()) {
    if (mode.width == width && mode.height == height && mode.bitsPerPixel == bitsPerPixel) {
      candidates.push_back(mode);
    }
  }
  const bool withRefresh = !noTopFrequency;
  // The list is scanned from its end. If the first mode that passes its test then fails to apply,
  // the call returns false without trying the others.
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    if (!display_.TestMode(*it, withRefresh)) continue;
    if (!display_.ApplyMode(*it, withRefresh)) return false;
    // Only a mode that was really changed is restored at exit.
    kept_ = previous;
    return true;
  }
  return false;
}

void DisplayModeSwitcher::Restore() {
  if (kept_ && display_.RestoreMode(*kept_)) return;
  display_.ResetToDesktopMode();
}
