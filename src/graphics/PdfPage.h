#pragma once
#include <cairo.h>

#include <string>

// The size of a paper page and the margins a printer cannot print on, in
// points (1/72 inch).
struct PageLayout {
  double width = 595.28, height = 841.89;  // A4
  double left = 18, top = 18, right = 18, bottom = 18;

  // Places the picture at the top-left corner of the printable area, as wide
  // as that area allows and no taller than it, with its aspect kept.
  double PictureScale(int pictureWidth, int pictureHeight) const;
};

// A one-page PDF document showing the picture laid out on the page; empty
// when the picture cannot be drawn.
std::string PicturePagePdf(cairo_surface_t* picture, const PageLayout& layout);
