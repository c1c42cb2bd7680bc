#include <gtest/gtest.h>

#include <string>

#include "Catalogue.h"
#include "PaintedPicture.h"

namespace {

const PictureList& All() {
  static const PictureList all = AllPictures();
  return all;
}

// The space game takes clicks on a saucer only inside a box of its picture:
// the plain saucer has to fill that box and stay inside it, or a child clicks
// a saucer and nothing happens, or clicks beside it and it counts; the lit
// saucer has to look lit.
TEST(SpacePicturesTest, EverySaucerFillsTheBoxThatTakesItsClicks) {
  const struct {
    const char* view;
    int x, y, width, height;
  } boxes[] = {{"ufoleft", 12, 26, 75, 120},
               {"ufobottom", 18, 1, 97, 93},
               {"uforight", 41, 7, 75, 120},
               {"ufoup", 7, 11, 124, 75},
               {"ufodown", 25, 42, 120, 75}};
  constexpr int kOutlineSlack = 3;
  for (const auto& box : boxes) {
    const std::string stem = std::string("gfx/space/") + box.view;
    const PaintedPicture plain = PaintPicture(All(), stem + "00.png");
    const PaintedPicture lit = PaintPicture(All(), stem + "01.png");
    ASSERT_FALSE(plain.Empty() || lit.Empty()) << box.view;
    ASSERT_GE(plain.width, box.x + box.width) << box.view;
    ASSERT_GE(plain.height, box.y + box.height) << box.view;
    int inside = 0, outside = 0;
    for (int y = 0; y < plain.height; ++y) {
      for (int x = 0; x < plain.width; ++x) {
        if (plain.Alpha(x, y) < 200) continue;
        const bool inBox = x >= box.x - kOutlineSlack && x < box.x + box.width + kOutlineSlack &&
                           y >= box.y - kOutlineSlack && y < box.y + box.height + kOutlineSlack;
        ++(inBox ? inside : outside);
      }
    }
    EXPECT_EQ(outside, 0) << box.view << ": solid pixels outside the click box";
    EXPECT_GE(inside, box.width * box.height * 4 / 10) << box.view << ": the body is too small";
    EXPECT_GT(DifferingPixels(plain, lit), static_cast<size_t>(box.width * box.height / 4))
        << box.view << ": the lit saucer hardly differs";
  }
}

}  // namespace
