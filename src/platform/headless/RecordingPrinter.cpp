/*
 * Copies a Cairo image surface into a recorded Page, row by row, and refuses when
 * hasDefaultPrinter is false or the surface is null.
 */
#include "platform/headless/RecordingPrinter.h"

bool RecordingPrinter::PrintPicture(cairo_surface_t* picture, const std::wstring& documentName) {
  if (!hasDefaultPrinter || !picture) return false;
  cairo_surface_flush(picture);
  Page page;
  page.documentName = documentName;
  page.width = cairo_image_surface_get_width(picture);
  page.height = cairo_image_surface_get_height(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  page.pixels.resize(static_cast<size_t>(page.width) * page.height);
  for (int y = 0; y < page.height; ++y) {
    // Rows lie stride bytes apart, and stride may exceed width times four, so each row is copied
    // on its own into the tightly packed pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    std::copy(row, row + page.width, page.pixels.begin() + static_cast<size_t>(y) * page.width);
  }
  pages.push_back(std::move(page));
  return true;
}
