#include "IcoFile.h"

namespace {

constexpr int kMaxSide = 256;
constexpr uint32_t kDirectorySize = 6 + 16;  // ICONDIR and one ICONDIRENTRY
constexpr uint32_t kInfoHeaderSize = 40;     // BITMAPINFOHEADER

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Cairo keeps colours premultiplied; ICO wants them straight.
uint8_t Unmultiply(uint32_t channel, uint32_t alpha) {
  return static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
}

}  // namespace

namespace IcoFile {

std::vector<uint8_t> Encode(cairo_surface_t* picture) {
  if (!picture || cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(picture) != CAIRO_FORMAT_ARGB32) {
    return {};
  }
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return {};
  cairo_surface_flush(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);

  const uint32_t colourBytes = 4u * width * height;
  const uint32_t maskRowBytes = ((width + 31) / 32) * 4;  // 1 bit a pixel, rows padded to 32 bits
  const uint32_t imageBytes = kInfoHeaderSize + colourBytes + maskRowBytes * height;

  std::vector<uint8_t> out;
  out.reserve(kDirectorySize + imageBytes);
  Put16(out, 0);                                          // reserved
  Put16(out, 1);                                          // type: icon
  Put16(out, 1);                                          // one image
  out.push_back(static_cast<uint8_t>(width % kMaxSide));  // 0 means 256
  out.push_back(static_cast<uint8_t>(height % kMaxSide));
  out.push_back(0);  // no palette
  out.push_back(0);
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, imageBytes);
  Put32(out, kDirectorySize);

  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, 2u * height);  // colour rows and mask rows together
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);  // uncompressed
  Put32(out, colourBytes + maskRowBytes * height);
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution and palette counts

  // Rows go bottom-up, pixels as straight B, G, R, A.
  for (int row = height - 1; row >= 0; --row) {
    const auto* pixels = reinterpret_cast<const uint32_t*>(data + row * stride);
    for (int column = 0; column < width; ++column) {
      const uint32_t pixel = pixels[column];
      const uint32_t alpha = pixel >> 24;
      if (alpha == 0) {
        Put32(out, 0);
        continue;
      }
      out.push_back(Unmultiply(pixel & 0xFF, alpha));
      out.push_back(Unmultiply((pixel >> 8) & 0xFF, alpha));
      out.push_back(Unmultiply((pixel >> 16) & 0xFF, alpha));
      out.push_back(static_cast<uint8_t>(alpha));
    }
  }
  // The mask marks every pixel that is not fully opaque: readers that look
  // at the mask then keep the alpha channel instead of forcing it opaque.
  for (int row = height - 1; row >= 0; --row) {
    const auto* pixels = reinterpret_cast<const uint32_t*>(data + row * stride);
    std::vector<uint8_t> mask(maskRowBytes, 0);
    for (int column = 0; column < width; ++column) {
      if ((pixels[column] >> 24) != 0xFF) mask[column / 8] |= 0x80 >> (column % 8);
    }
    out.insert(out.end(), mask.begin(), mask.end());
  }
  return out;
}

}  // namespace IcoFile
