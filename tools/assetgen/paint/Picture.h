#pragma once
#include <cairo.h>

#include <functional>
#include <string>

// One generated picture: where it goes in the runtime folder, its size in
// pixels and the function that paints it. The function gets a transparent
// canvas of exactly that size; the file's ending (.png or .ico) picks the format.
struct Picture {
  std::string path;  // relative to the runtime folder, '/' separated: "gfx/splash/background.png"
  int width = 0;
  int height = 0;
  std::function<void(cairo_t*)> draw;
};
