#pragma once
#include "platform/Printer.h"

// The real printer: the CUPS default destination. The page is made as a
// one-page PDF in the temporary folder, sized from the destination's default
// paper and margins, and handed to CUPS, which converts it for the printer.
class CupsPrinter : public Printer {
 public:
  bool PrintPicture(cairo_surface_t* picture, const std::wstring& documentName) override;
};
