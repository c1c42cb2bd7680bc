/*
 * Lays a raster picture onto a single PDF page. PictureScale fits the picture into the printable
 * area with its aspect kept. PicturePagePdf draws it at that scale into a PDF surface whose stream
 * appends to a string.
 */
#include "graphics/PdfPage.h"

#include <cairo-pdf.h>

#include <algorithm>

double PageLayout::PictureScale(int pictureWidth, int pictureHeight) const {
  // A zero scale for an empty picture also keeps the divisions below from dividing by zero.
  if (pictureWidth <= 0 || pictureHeight <= 0) return 0;
  const double printableWidth = std::max(0.0, width - left - right);
  const double printableHeight = std::max(0.0, height - top - bottom);
  // The smaller ratio wins. An 800 x 600 picture on A4 with 18-point margins gets 559.28 / 800 =
  // 0.699 across and 805.89 / 600 = 1.343 down, so it is scaled by 0.699.
  return std::min(printableWidth / pictureWidth, printableHeight / pictureHeight);
}

std::string PicturePagePdf(cairo_surface_t* picture, const PageLayout& layout) {
  if (!picture || cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE)
    return {};
  std::string bytes;
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  const int pictureWidth = cairo_image_surface_get_width(picture);
  const int pictureHeight = cairo_image_surface_get_height(picture);
  cairo_surface_t* pdf =
      cairo_pdf_surface_create_for_stream(append, &bytes, layout.width, layout.height);
  cairo_t* cr = cairo_create(pdf);
  const double scale = layout.PictureScale(pictureWidth, pictureHeight);
  cairo_translate(cr, layout.left, layout.top);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture, 0, 0);
  // Sharp pixels when enlarged: the graphs' thin lines must stay readable.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, pictureWidth, pictureHeight);
  cairo_fill(cr);
  cairo_show_page(cr);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Finishing pushes the rest of the document through the stream callback, so the string is
  // complete only after this call. Write errors then show in the surface status.
  cairo_surface_finish(pdf);
  const bool written = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(pdf);
  if (!drawn || !written) bytes.clear();
  return bytes;
}
