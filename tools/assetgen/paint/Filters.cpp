/*
 * Provides pixel-level effects for Cairo image surfaces, plus two helpers that paint through a
 * private off-screen canvas. Blur and Fade read and write an ARGB32 surface's pixel buffer
 * directly. Each brackets that work with cairo_surface_flush and cairo_surface_mark_dirty so Cairo
 * and the raw bytes stay in step. PaintFiltered draws onto a transparent canvas, hands it to a
 * filter such as Blur or Fade, then paints the result onto the caller's context. PaintFiner draws
 * at detail times device resolution and scales the result back down into the target box.
 */
#include "Filters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// One box pass along a line of ARGB32 pixels, `step` bytes apart.
void BoxLine(unsigned char* first, std::ptrdiff_t step, int length, int radius,
             std::vector<unsigned char>& copy) {
  // The line is copied first so every average reads original values while the same pixels are
  // overwritten in place. The caller's vector is reused from line to line.
  copy.resize(static_cast<size_t>(length) * 4);
  for (int i = 0; i < length; ++i) std::copy_n(first + i * step, 4, copy.begin() + i * 4);
  const int window = 2 * radius + 1;
  const auto at = [&](int i, int channel) {
    // Indices outside the line are clamped, so edge pixels repeat past the border.
    return copy[std::clamp(i, 0, length - 1) * 4 + channel];
  };
  for (int channel = 0; channel < 4; ++channel) {
    // The window is primed with indices -radius..radius. With radius 1 and a line starting 10, 20,
    // 60, the sum is 10+10+20 = 40.
    int sum = 0;
    for (int k = -radius; k <= radius; ++k) sum += at(k, channel);
    for (int i = 0; i < length; ++i) {
      // Adding window/2 rounds to nearest: (40+1)/3 = 13. All four bytes get the same treatment,
      // so byte order within the pixel does not matter.
      first[i * step + channel] = static_cast<unsigned char>((sum + window / 2) / window);
      // The window slides by one: for the example, 40 + 60 - 10 = 90, giving (90+1)/3 = 30 at
      // index 1.
      sum += at(i + radius + 1, channel) - at(i - radius, channel);
    }
  }
}

}  // namespace

namespace Filters {

void Blur(cairo_surface_t* image, int radius) {
  // A radius below 1 leaves the image untouched.
  if (radius < 1) return;
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  std::vector<unsigned char> copy;
  for (int pass = 0; pass < 3; ++pass) {
    // Rows are contiguous, so neighbours are 4 bytes apart; columns step by the stride. Each of
    // the three passes blurs horizontally, then vertically.
    for (int y = 0; y < height; ++y) BoxLine(data + y * stride, 4, width, radius, copy);
    for (int x = 0; x < width; ++x) BoxLine(data + x * 4, stride, height, radius, copy);
  }
  cairo_surface_mark_dirty(image);
}

void Fade(cairo_surface_t* image, double grey, double pale) {
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t pixel = row[x];
      // Premultiplied: white at this pixel's coverage is the alpha itself.
      const double alpha = pixel >> 24;
      // Premultiplied red, green and blue sit in bits 16, 8 and 0 of the native 32-bit word.
      double channels[3] = {static_cast<double>((pixel >> 16) & 0xFF),
                            static_cast<double>((pixel >> 8) & 0xFF),
                            static_cast<double>(pixel & 0xFF)};
      // The weights sum to 1. For example, red 200, green 100, blue 0 gives 60 + 59 + 0 = 119.
      const double brightness = 0.3 * channels[0] + 0.59 * channels[1] + 0.11 * channels[2];
      uint32_t faded = pixel & 0xFF000000u;
      for (int c = 0; c < 3; ++c) {
        // With grey 1, every channel becomes 119. With pale 0.5 at alpha 255, it then becomes 119
        // + (255 - 119) * 0.5 = 187.
        double value = channels[c] + (brightness - channels[c]) * grey;
        value += (alpha - value) * pale;
        // Clamping to 0..alpha keeps the result a valid premultiplied value. The shift places
        // channel c back at bit 16, 8 or 0.
        faded |= static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, alpha))) << (16 - 8 * c);
      }
      row[x] = faded;
    }
  }
  cairo_surface_mark_dirty(image);
}

void PaintFiltered(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& draw,
                   const std::function<void(cairo_surface_t*)>& filter) {
  cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* own = cairo_create(canvas);
  draw(own);
  // The drawing context is released before the filter touches the canvas's pixels.
  cairo_destroy(own);
  filter(canvas);
  // Save and restore confine the source change to this call, leaving the caller's source as it
  // was.
  cairo_save(cr);
  cairo_set_source_surface(cr, canvas, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(canvas);
}

void PaintFiner(cairo_t* cr, double x, double y, double width, double height, int detail,
                const std::function<void(cairo_t*)>& draw) {
  // The box in device pixels, widened to whole pixels.
  double left = x, top = y, right = x + width, bottom = y + height;
  double cornersX[4] = {left, right, left, right};
  double cornersY[4] = {top, top, bottom, bottom};
  // All four corners are mapped because a rotated or skewed matrix can move any of them to the
  // extreme.
  for (int i = 0; i < 4; ++i) cairo_user_to_device(cr, &cornersX[i], &cornersY[i]);
  const double deviceLeft = std::floor(*std::min_element(cornersX, cornersX + 4));
  const double deviceTop = std::floor(*std::min_element(cornersY, cornersY + 4));
  // For an untransformed box spanning x 10.4..20.2, deviceLeft is 10 and deviceWidth is ceil(10.2)
  // = 11.
  const int deviceWidth =
      static_cast<int>(std::ceil(*std::max_element(cornersX, cornersX + 4) - deviceLeft));
  const int deviceHeight =
      static_cast<int>(std::ceil(*std::max_element(cornersY, cornersY + 4) - deviceTop));
  // Returns before creating anything when the box covers no whole pixel or detail is below 1.
  if (deviceWidth < 1 || deviceHeight < 1 || detail < 1) return;

  cairo_matrix_t userToDevice;
  cairo_get_matrix(cr, &userToDevice);
  cairo_surface_t* fine =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, deviceWidth * detail, deviceHeight * detail);
  cairo_t* own = cairo_create(fine);
  // These transforms compose so a user point is taken to device space, shifted to the box's
  // corner, then enlarged by detail. Anything outside the box falls off the fine surface.
  cairo_scale(own, detail, detail);
  cairo_translate(own, -deviceLeft, -deviceTop);
  cairo_transform(own, &userToDevice);
  draw(own);
  cairo_destroy(own);

  cairo_save(cr);
  // Device space is rebuilt from identity: the shift back to the box and the 1/detail shrink
  // exactly undo the fine surface's mapping.
  cairo_identity_matrix(cr);
  cairo_translate(cr, deviceLeft, deviceTop);
  cairo_scale(cr, 1.0 / detail, 1.0 / detail);
  cairo_set_source_surface(cr, fine, 0, 0);
  // The GOOD filter averages the enlarged pixels when shrinking them, rather than picking single
  // samples.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(fine);
}

}  // namespace Filters
