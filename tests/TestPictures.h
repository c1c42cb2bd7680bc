#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "TestFolder.h"

// A one-colour PNG of the given size, folders created as needed.
inline void WritePicture(const TestFolder& folder, const std::string& path, int width, int height,
                         double red, double green, double blue) {
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(picture);
  cairo_set_source_rgb(cr, red, green, blue);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::filesystem::create_directories((folder.Root() / path).parent_path());
  cairo_surface_write_to_png(picture, (folder.Root() / path).c_str());
  cairo_surface_destroy(picture);
}

// The premultiplied ARGB pixel at (x, y) of an image surface.
inline uint32_t PixelAt(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  const auto* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(row)[x];
}
