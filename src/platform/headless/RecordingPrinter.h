#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Printer.h"

// The tests' printer: it keeps a copy of every page it is given, with its
// document name, so a test can look at what would have been printed. With
// hasDefaultPrinter false it behaves as a system without a default printer.
class RecordingPrinter : public Printer {
 public:
  struct Page {
    std::wstring documentName;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // ARGB32, row after row
    uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  };

  bool PrintPicture(cairo_surface_t* picture, const std::wstring& documentName) override;

  bool hasDefaultPrinter = true;
  std::vector<Page> pages;
};
