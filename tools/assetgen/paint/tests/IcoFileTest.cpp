#include "IcoFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TestFolder.h"

namespace {

uint32_t ArgbAt(SDL_Surface* surface, int x, int y) {
  return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
}

void ExpectNear(uint32_t actual, uint32_t expected) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = (actual >> shift) & 0xFF;
    const int e = (expected >> shift) & 0xFF;
    EXPECT_LE(std::abs(a - e), 2) << std::hex << actual << " vs " << expected;
  }
}

// The window icon is read back by SDL2_image; a width that is not a multiple
// of 32 and a height that differs from it catch mask padding and mixed-up
// dimensions, the four corners catch row order, channel order and alpha.
TEST(IcoFileTest, Sdl2ImageReadsItBackWithColoursAndAlpha) {
  constexpr int kWidth = 40;
  constexpr int kHeight = 24;
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(picture);
  const auto put = [cr](int x, int y, double r, double g, double b, double a) {
    cairo_rectangle(cr, x, y, 1, 1);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_fill(cr);
  };
  put(0, 0, 1, 0, 0, 1);                     // top left: opaque red
  put(kWidth - 1, 0, 0, 0, 1, 0.5);          // top right: half-transparent blue
  put(kWidth - 1, kHeight - 1, 0, 1, 0, 1);  // bottom right: opaque green
  cairo_destroy(cr);                         // bottom left stays transparent

  const std::vector<uint8_t> bytes = IcoFile::Encode(picture);
  cairo_surface_destroy(picture);
  ASSERT_FALSE(bytes.empty());
  TestFolder folder;
  std::ofstream("icon.ico", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  SDL_Surface* loaded = IMG_Load("icon.ico");
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, kWidth);
  EXPECT_EQ(argb->h, kHeight);
  ExpectNear(ArgbAt(argb, 0, 0), 0xFFFF0000);
  ExpectNear(ArgbAt(argb, kWidth - 1, 0), 0x800000FF);
  ExpectNear(ArgbAt(argb, kWidth - 1, kHeight - 1), 0xFF00FF00);
  EXPECT_EQ(ArgbAt(argb, 0, kHeight - 1) >> 24, 0u);
  EXPECT_EQ(ArgbAt(argb, kWidth / 2, kHeight / 2) >> 24, 0u);
  SDL_FreeSurface(argb);
}

TEST(IcoFileTest, RefusesWhatAnIconCannotHold) {
  for (const auto& [format, side] :
       {std::pair{CAIRO_FORMAT_RGB24, 16}, {CAIRO_FORMAT_A8, 16}, {CAIRO_FORMAT_ARGB32, 257}}) {
    cairo_surface_t* picture = cairo_image_surface_create(format, side, side);
    EXPECT_TRUE(IcoFile::Encode(picture).empty()) << side;
    cairo_surface_destroy(picture);
  }
  EXPECT_TRUE(IcoFile::Encode(nullptr).empty());
}

}  // namespace
