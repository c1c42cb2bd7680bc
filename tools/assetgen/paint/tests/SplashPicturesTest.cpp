#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "PaintedPicture.h"
#include "PictureWriter.h"

namespace {

PaintedPicture PaintByPath(const std::string& path) {
  return PaintPicture(AllPictures(), path);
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
  const PaintedPicture background = PaintByPath("gfx/splash/background.png");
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
// The desktop's icons are such pictures too, at every size of the icon theme.
TEST(SplashPicturesTest, OverlaysAreNotClippedAtTheirEdges) {
  std::vector<std::string> paths = {"gfx/splash/title_english.png", "gfx/splash/title_swedish.png",
                                    "gfx/icons/velmora.ico"};
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    paths.push_back("gfx/icons/desktop/" + std::to_string(size) + ".png");
  }
  for (const std::string& path : paths) {
    const PaintedPicture picture = PaintByPath(path);
    EXPECT_FALSE(picture.pixels.empty()) << path << " is not painted";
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
