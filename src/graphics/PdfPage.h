#pragma once
#include <cairo.h>

#include <filesystem>

// The size of a paper page and the margins a printer cannot print on, in
// points (1/72 inch).
struct PageLayout {
  double width = 595.28, height = 841.89;  // A4
  double left = 18, top = 18, right = 18, bottom = 18;

  // Places the picture at the top-left corner of the printable area, as wide
  // as that area allows and no taller than it, with its aspect kept.
  double PictureScale(int pictureWidth, int pictureHeight) const;
};

// Writes a one-page PDF showing the picture laid out on the page; false when
// the file could not be written.
bool WritePicturePage(cairo_surface_t* picture, const std::filesystem::path& file,
                      const PageLayout& layout);
