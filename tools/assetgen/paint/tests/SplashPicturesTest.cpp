#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Catalogue.h"
#include "PictureWriter.h"

namespace {

struct Painted {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB, row after row
  uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

Painted PaintByPath(const std::string& path) {
  const PictureList all = AllPictures();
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
  Painted painted{found->width, found->height, {}};
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < painted.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    painted.pixels.insert(painted.pixels.end(), row, row + painted.width);
  }
  return painted;
}

TEST(SplashPicturesTest, TheCatalogueIsAcceptedWhole) {
  const PictureList all = AllPictures();
  for (const std::string& error : all.Errors()) ADD_FAILURE() << error;
  std::map<std::string, std::pair<int, int>> sizes;
  for (const Picture& picture : all.Pictures())
    sizes[picture.path] = {picture.width, picture.height};
  EXPECT_EQ(sizes["gfx/splash/background.png"], std::make_pair(800, 600));
  for (const char* title : {"gfx/splash/title_english.png", "gfx/splash/title_swedish.png"}) {
    EXPECT_LE(sizes[title].first, 720) << title;
    EXPECT_LE(sizes[title].second, 220) << title;
  }
  EXPECT_TRUE(sizes.contains("gfx/icons/velmora.ico"));
}

// The background is the whole screen: any hole would show the previous frame.
// Its bottom rows carry the program's small black credit line, so they stay light.
TEST(SplashPicturesTest, BackgroundIsOpaqueWithALightBandForTheCreditLine) {
  const Painted background = PaintByPath("gfx/splash/background.png");
  ASSERT_EQ(background.pixels.size(), 800u * 600u);
  EXPECT_TRUE(std::all_of(background.pixels.begin(), background.pixels.end(),
                          [](uint32_t p) { return (p >> 24) == 0xFF; }));
  for (int y = 600 - 14; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const uint32_t p = background.At(x, y);
      const double luminance =
          0.2126 * ((p >> 16) & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * (p & 0xFF);
      ASSERT_GT(luminance, 200) << "dark pixel at " << x << "," << y;
    }
  }
}

// Pictures drawn over others have a fully transparent rim: nothing of the
// lettering or the badge is cut off at an edge, whatever the language.
TEST(SplashPicturesTest, OverlaysAreNotClippedAtTheirEdges) {
  for (const char* path :
       {"gfx/splash/title_english.png", "gfx/splash/title_swedish.png", "gfx/icons/velmora.ico"}) {
    const Painted picture = PaintByPath(path);
    if (picture.pixels.empty()) continue;
    int visible = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const bool rim = x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1;
        const uint32_t alpha = picture.At(x, y) >> 24;
        if (rim) {
          EXPECT_EQ(alpha, 0u) << path << " at " << x << "," << y;
        }
        visible += alpha != 0;
      }
    }
    EXPECT_GT(visible, picture.width * picture.height / 4) << path << " is nearly empty";
  }
}

}  // namespace
