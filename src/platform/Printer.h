#pragma once
#include <cairo.h>

#include <string>

// The system's default printer, reached without any dialog. It prints one
// page: the 800 x 600 picture at the top-left corner of the printable area,
// scaled to the printable width with its aspect kept, under a document name
// that the print queue shows (the screens pass the profile's name).
class Printer {
 public:
  virtual ~Printer() = default;
  // True when the page was handed to the print system; false when there is no
  // default printer or the page could not be made or sent.
  virtual bool PrintPicture(cairo_surface_t* picture, const std::wstring& documentName) = 0;
};
