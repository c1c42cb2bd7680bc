#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "PaintedPicture.h"

namespace {

const PictureList& All() {
  static const PictureList all = AllPictures();
  return all;
}

// The stickers of a diploma in the order the program lists them.
std::vector<std::string> Stickers(int theme) {
  const std::string folder = "gfx/diploma/" + std::to_string(theme) + "/item";
  std::vector<std::string> paths;
  for (const Picture& picture : All().Pictures()) {
    if (picture.path.starts_with(folder)) paths.push_back(picture.path);
  }
  return paths;
}

// Every diploma has a dozen different stickers or more, some of them wide
// enough to be listed smaller in the column, each a figure on a white edge
// with clear space round it.
TEST(DiplomaPicturesTest, EachDiplomaHasADozenDifferentStickersSomeWide) {
  for (int theme = 0; theme < 5; ++theme) {
    const std::vector<std::string> paths = Stickers(theme);
    EXPECT_GE(paths.size(), 12u) << theme;
    int wide = 0;
    std::set<std::vector<uint32_t>> seen;
    for (const std::string& path : paths) {
      const PaintedPicture sticker = PaintPicture(All(), path);
      if (sticker.Empty()) continue;
      wide += sticker.width >= 150;
      EXPECT_LT(sticker.height, 150) << path;
      EXPECT_EQ(sticker.Alpha(0, 0), 0) << path << ": the corner is see-through";
      int opaque = 0;
      for (int y = 0; y < sticker.height; ++y) {
        for (int x = 0; x < sticker.width; ++x) opaque += sticker.Alpha(x, y) == 255;
      }
      EXPECT_GT(opaque, sticker.width * sticker.height / 5) << path;
      EXPECT_TRUE(seen.insert(sticker.pixels).second) << path << " looks like another sticker";
    }
    EXPECT_GE(wide, 1) << theme;
  }
}

// A diploma fills its sheet, and the banner the name is written on and the
// plaque for the days are light, so the dark lettering reads on them.
TEST(DiplomaPicturesTest, TheBackgroundsAreWholeSheetsWithLightPlacesForTheWriting) {
  for (int theme = 0; theme < 5; ++theme) {
    const std::string path = "gfx/diploma/" + std::to_string(theme) + "/background.png";
    const PaintedPicture sheet = PaintPicture(All(), path);
    ASSERT_EQ(sheet.width, 424) << path;
    ASSERT_EQ(sheet.height, 600) << path;
    for (const auto& [x, y] : {std::pair{212, 53}, {150, 53}, {212, 101}}) {
      EXPECT_GT(sheet.Luminance(x, y), 200) << path << " at " << x << ", " << y;
    }
    EXPECT_EQ(sheet.Alpha(212, 300), 255) << path;
  }
}

}  // namespace
