#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "PictureList.h"
#include "PictureWriter.h"

// A picture of the catalogue painted in memory, for tests that look at its pixels.
struct PaintedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB, row after row

  bool Empty() const { return pixels.empty(); }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
  int Red(int x, int y) const { return (At(x, y) >> 16) & 0xFF; }
  int Green(int x, int y) const { return (At(x, y) >> 8) & 0xFF; }
  int Blue(int x, int y) const { return At(x, y) & 0xFF; }
  double Luminance(int x, int y) const {
    return 0.2126 * Red(x, y) + 0.7152 * Green(x, y) + 0.0722 * Blue(x, y);
  }
};

// Paints the picture at path; an empty picture and a test failure when it is
// missing or fails to paint.
inline PaintedPicture PaintPicture(const PictureList& all, const std::string& path) {
  const auto& pictures = all.Pictures();
  const auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [&](const Picture& p) { return p.path == path; });
  if (found == pictures.end()) {
    ADD_FAILURE() << path << " is not in the catalogue";
    return {};
  }
  std::string error;
  PictureWriter::SurfacePtr surface = PictureWriter::Paint(*found, error);
  if (!surface) {
    ADD_FAILURE() << path << ": " << error;
    return {};
  }
  PaintedPicture painted{found->width, found->height, {}};
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < painted.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    painted.pixels.insert(painted.pixels.end(), row, row + painted.width);
  }
  return painted;
}

// How many pixels differ between two pictures of the same size.
inline size_t DifferingPixels(const PaintedPicture& a, const PaintedPicture& b) {
  if (a.pixels.size() != b.pixels.size()) return std::max(a.pixels.size(), b.pixels.size());
  size_t differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  return differing;
}
