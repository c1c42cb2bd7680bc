#pragma once
#include <cairo.h>

// The 800 x 600 picture every scene draws into; the frame loop presents it to
// the window once per drawn frame. It stays readable for saving and printing.
class BackBuffer {
 public:
  BackBuffer();
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  // The text options of every drawing, so measured and drawn text agree.
  // The caller destroys them.
  static cairo_font_options_t* CreateTextOptions();

  cairo_surface_t* Bitmap() const { return bitmap_; }
  cairo_t* Graphics() const { return graphics_; }

 private:
  cairo_surface_t* bitmap_;
  cairo_t* graphics_;
};
