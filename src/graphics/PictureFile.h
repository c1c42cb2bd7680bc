#pragma once
#include <cairo.h>

#include <memory>
#include <string>

// Reading and writing picture files. Decoding goes through SDL2_image, so PNG,
// BMP, JPEG and GIF all load, and ends in a premultiplied ARGB32 Cairo image
// surface ready to draw. Paths are in the program's backslash form.
struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;

namespace PictureFile {

// The decoded picture, or null when the file is missing or unreadable.
CairoSurfacePtr Load(const std::wstring& path);
// Writes an ARGB32 or RGB24 image surface; false on any failure. A file that
// is there already is replaced only once the new one is complete on the disk.
bool SavePng(cairo_surface_t* picture, const std::wstring& path);
// A classic 24-bit BMP; transparent pixels come out over black.
bool SaveBmp(cairo_surface_t* picture, const std::wstring& path);
// Writes the picture in the format its file name asks for: ".png" a PNG,
// ".pdf" an A4 page with the picture across it, anything else a BMP (the
// screens' classic format). The name's case does not matter.
bool SaveByName(cairo_surface_t* picture, const std::wstring& path);
// A new image surface of format holding picture's pixels; RGB24 drops the
// alpha of an opaque picture. The result's status tells whether it worked.
CairoSurfacePtr Copy(cairo_surface_t* picture, cairo_format_t format);
// A healthy ARGB32 or RGB24 image surface: 32-bit pixels in memory.
bool IsPixelImage(cairo_surface_t* picture);

}  // namespace PictureFile
