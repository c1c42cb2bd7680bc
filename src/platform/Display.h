#pragma once
#include <cairo.h>

#include <vector>

#include "platform/InputEvent.h"

struct DisplayMode {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int refreshRate = 0;
  bool operator==(const DisplayMode&) const = default;
};

// The window the program draws in, the screen's display modes and the input
// queue. The drawing area is always 800 x 600; it is shown full screen after a
// mode change, or windowed, centred in front of a black full-screen backdrop.
class Display {
 public:
  virtual ~Display() = default;

  // The modes of the screen, those of one size and depth in rising refresh rate.
  virtual std::vector<DisplayMode> Modes() = 0;
  virtual DisplayMode CurrentMode() = 0;
  // Whether the mode could be set; withRefresh also asks for its refresh rate.
  virtual bool TestMode(const DisplayMode& mode, bool withRefresh) = 0;
  // Sets the mode and shows the drawing area full screen in it.
  virtual bool ApplyMode(const DisplayMode& mode, bool withRefresh) = 0;
  // Returns to the mode in force before ApplyMode, leaving full screen.
  virtual bool RestoreMode(const DisplayMode& previous) = 0;
  // Returns the screen to the mode the user's desktop is configured for.
  virtual void ResetToDesktopMode() = 0;

  // Windowed presentation: the drawing area centred over a black backdrop.
  virtual void ShowWindowed() = 0;
  virtual void ShowWindow() = 0;

  // Takes at most one message from the queue without waiting.
  virtual bool PollEvent(InputEvent& event) = 0;
  // Copies the 800 x 600 back buffer to the window.
  virtual void Present(cairo_surface_t* backBuffer) = 0;
  // True when the screen no longer shows the frame last presented (the window
  // was exposed or changed mode, or a question was drawn over it): the next
  // frame must be presented even if it did not change.
  virtual bool NeedsFrame() const = 0;
};
