#include <gtest/gtest.h>

#include <string>

#include "Catalogue.h"
#include "PaintedPicture.h"

// The Paris wheel's wagons and the pond's fish take clicks in fixed boxes of
// their pictures; a box that misses the body lets a click on the item fall
// through, one that sticks out takes clicks on the water or the sky.
namespace {

const PictureList& All() {
  static const PictureList all = AllPictures();
  return all;
}

struct Box {
  int x, y, width, height;
};

// How much of the box is solid (the item's body), 0..1.
double SolidShare(const PaintedPicture& picture, const Box& box) {
  int solid = 0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) solid += picture.Alpha(x, y) >= 200;
  }
  return static_cast<double>(solid) / (box.width * box.height);
}

// Fish i's click box, from the game's table.
constexpr Box kFishBoxes[10] = {
    {5, 20, 205, 125}, {5, 21, 185, 110}, {5, 15, 165, 105}, {5, 15, 150, 90}, {5, 15, 130, 80},
    {5, 10, 118, 75},  {5, 10, 105, 67},  {5, 10, 95, 60},   {5, 10, 85, 53},  {5, 10, 77, 47}};

// Facing either way the fish fills its box; turning, it is narrower but
// still in it. Every look of every fish, plain and lit, easy and hard.
TEST(MovingTargetsPicturesTest, EveryFishFillsItsClickBoxFacingEitherWay) {
  for (const char* look : {"easy/normal", "easy/lit", "hard/normal", "hard/lit"}) {
    for (int fish = 0; fish < 10; ++fish) {
      for (int frame = 0; frame < 4; ++frame) {
        const std::string path = std::string("gfx/thepond/fish/") + look + "/fish" +
                                 std::to_string(fish) + std::to_string(frame) + ".png";
        const PaintedPicture picture = PaintPicture(All(), path);
        ASSERT_FALSE(picture.Empty());
        const Box& box = kFishBoxes[fish];
        EXPECT_EQ(picture.width, box.x + box.width + 5) << path;
        EXPECT_GE(picture.height, box.y + box.height) << path;
        EXPECT_GT(SolidShare(picture, box), frame % 2 == 0 ? 0.55 : 0.3) << path;
      }
    }
  }
}

// A wagon's body fills its click box, lit or not, and its pivot, the
// picture's centre, lies in it: the wagon hangs from the rim there.
TEST(MovingTargetsPicturesTest, TheWagonFillsItsClickBoxAndHangsFromItsCentre) {
  const Box box{40, 18, 75, 89};
  for (const char* path : {"gfx/pariswheel/wagon0.png", "gfx/pariswheel/wagon1.png"}) {
    const PaintedPicture wagon = PaintPicture(All(), path);
    ASSERT_FALSE(wagon.Empty());
    EXPECT_GT(SolidShare(wagon, box), 0.6) << path;
    EXPECT_GE(wagon.Alpha(wagon.width / 2, wagon.height / 2 - 6), 200) << path << ": no pivot";
  }
}

}  // namespace
