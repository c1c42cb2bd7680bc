/*
 * Moves pictures between files and Cairo image surfaces. Load decodes through SDL_image, converts
 * to ARGB8888 and copies into a new ARGB32 surface, premultiplying colour by alpha. Each saver
 * first checks the surface with IsPixelImage, encodes into a string in memory and hands that to
 * DurableFile::Write. SaveByName picks PNG, PDF or BMP from the ending of the file name.
 */
#include "graphics/PictureFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <string_view>

#include "graphics/PdfPage.h"
#include "platform/DurableFile.h"
#include "platform/MissingFiles.h"
#include "platform/NativePath.h"

namespace {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Cairo's own rounding for premultiplication, so a loaded picture matches
// what Cairo would produce when painting the same colour.
inline uint32_t Multiply(uint32_t channel, uint32_t alpha) {
  // Divides channel * alpha by 255, rounded, without a division. For channel 255 and alpha 128, t
  // = 32768 and (128 + 32768) >> 8 gives 128, the same as 255 * 128 / 255.
  const uint32_t t = channel * alpha + 0x80;
  return ((t >> 8) + t) >> 8;
}

}  // namespace

namespace PictureFile {

bool IsPixelImage(cairo_surface_t* picture) {
  if (!picture || cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) return false;
  if (cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t format = cairo_image_surface_get_format(picture);
  return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
}

CairoSurfacePtr Load(const std::wstring& path) {
  const std::string native = NativePath(path).string();
  // An empty native path skips decoding, so it fails below like a missing file.
  SdlSurfacePtr decoded(native.empty() ? nullptr : IMG_Load(native.c_str()));
  // The conversion also turns a GIF's colour key into alpha 0.
  SdlSurfacePtr argb(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                             : nullptr);
  // Locking makes the pixels readable. Every failure, including a picture with no width or height,
  // is reported and yields null.
  if (!argb || argb->w <= 0 || argb->h <= 0 || SDL_LockSurface(argb.get()) != 0) {
    ReportMissing("picture", path);
    return nullptr;
  }

  CairoSurfacePtr picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h));
  // A failed Cairo surface comes back as an error object rather than null, so its status is
  // checked, and the SDL lock is released before returning.
  if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
    SDL_UnlockSurface(argb.get());
    ReportMissing("picture", path);
    return nullptr;
  }
  // ARGB8888 and Cairo's ARGB32 share the native-endian 0xAARRGGBB layout;
  // only the premultiplication differs.
  unsigned char* target = cairo_image_surface_get_data(picture.get());
  const int targetStride = cairo_image_surface_get_stride(picture.get());
  const auto* source = static_cast<const unsigned char*>(argb->pixels);
  for (int row = 0; row < argb->h; ++row) {
    // Each row is addressed by its own surface's pitch or stride, which may be wider than four
    // bytes times the width.
    const auto* in = reinterpret_cast<const uint32_t*>(source + row * argb->pitch);
    auto* out = reinterpret_cast<uint32_t*>(target + row * targetStride);
    for (int column = 0; column < argb->w; ++column) {
      const uint32_t pixel = in[column];
      const uint32_t alpha = pixel >> 24;
      // Opaque and fully transparent pixels skip the arithmetic. Transparent ones become all zero,
      // since a premultiplied colour cannot exceed its alpha.
      if (alpha == 0xFF) {
        out[column] = pixel;
      } else if (alpha == 0) {
        out[column] = 0;
      } else {
        out[column] = (alpha << 24) | (Multiply((pixel >> 16) & 0xFF, alpha) << 16) |
                      (Multiply((pixel >> 8) & 0xFF, alpha) << 8) | Multiply(pixel & 0xFF, alpha);
      }
    }
  }
  SDL_UnlockSurface(argb.get());
  // Tells Cairo the pixels were written directly, so any state it keeps about the surface is
  // refreshed.
  cairo_surface_mark_dirty(picture.get());
  return picture;
}

CairoSurfacePtr Copy(cairo_surface_t* picture, cairo_format_t format) {
  CairoSurfacePtr copy(cairo_image_surface_create(format, cairo_image_surface_get_width(picture),
                                                  cairo_image_surface_get_height(picture)));
  cairo_t* cr = cairo_create(copy.get());
  // SOURCE replaces rather than blends, so the copy takes the picture's pixels as they are, not
  // composited over the new surface's initial content.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return copy;
}

// Both encoders write into memory first, so the file on disk is replaced
// only by a complete picture.

bool SavePng(cairo_surface_t* picture, const std::wstring& path) {
  if (!IsPixelImage(picture) || path.empty()) return false;
  std::string bytes;
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  // The file is touched only when encoding succeeded, because && skips the write otherwise.
  return cairo_surface_write_to_png_stream(picture, append, &bytes) == CAIRO_STATUS_SUCCESS &&
         DurableFile::Write(path, bytes);
}

bool SaveBmp(cairo_surface_t* picture, const std::wstring& path) {
  if (!IsPixelImage(picture) || path.empty()) return false;
  // Pending drawing must reach memory before the raw pixel data is wrapped below.
  cairo_surface_flush(picture);
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  // Read as RGB888 the alpha byte is ignored, so SDL writes a 24-bit file.
  SdlSurfacePtr wrapped(SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(picture), width, height, 32,
      cairo_image_surface_get_stride(picture), SDL_PIXELFORMAT_RGB888));
  if (!wrapped) return false;
  // Room for the largest headers and rows of four bytes a pixel.
  std::string bytes(256 + static_cast<size_t>(height) * (static_cast<size_t>(width) * 4 + 4), '\0');
  SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!memory) return false;
  const bool encoded = SDL_SaveBMP_RW(wrapped.get(), memory, 0) == 0;
  // The stream position after writing is the encoded length, used to cut the buffer down to the
  // file's size.
  const Sint64 length = SDL_RWtell(memory);
  SDL_RWclose(memory);
  if (!encoded || length <= 0) return false;
  bytes.resize(static_cast<size_t>(length));
  return DurableFile::Write(path, bytes);
}

bool SaveByName(cairo_surface_t* picture, const std::wstring& path) {
  // Lowers each path character before comparing, so a suffix given in lower case matches any case
  // in the name.
  auto endsWith = [&path](std::wstring_view suffix) {
    return path.size() >= suffix.size() &&
           std::equal(suffix.begin(), suffix.end(), path.end() - suffix.size(),
                      [](wchar_t a, wchar_t b) { return a == static_cast<wchar_t>(std::towlower(b)); });
  };
  if (endsWith(L".png")) return SavePng(picture, path);
  if (endsWith(L".pdf")) {
    const std::string document = PicturePagePdf(picture, PageLayout{});
    return !document.empty() && DurableFile::Write(path, document);
  }
  return SaveBmp(picture, path);
}

}  // namespace PictureFile
