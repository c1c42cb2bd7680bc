#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Catalogue.h"
#include "PaintedPicture.h"

namespace {

// Where the cans game puts its pictures.
constexpr int kFirstCanX = 175;
constexpr int kCanGap = 5;
constexpr int kCanAbove = 90;
constexpr int kPropAbove = 118;
constexpr int kLeftPropX = 70;
constexpr int kRightPropX = 650;
constexpr int kHitX = 18, kHitY = 7, kHitWidth = 85, kHitHeight = 120;
const int kShelfYs[] = {200, 400, 330};  // two shelves, or one on its own

std::string Numbered(const std::string& stem, int frame, const std::string& ending = "") {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", frame);
  return stem + digits + ending + ".png";
}

std::string Can(int kind, bool lit) {
  return Numbered("gfx/cans/cans/can", kind, lit ? "b" : "a");
}

const PictureList& All() {
  static const PictureList all = AllPictures();
  return all;
}

std::pair<int, int> SizeOf(const std::string& path) {
  for (const Picture& picture : All().Pictures()) {
    if (picture.path == path) return {picture.width, picture.height};
  }
  ADD_FAILURE() << path << " is not in the catalogue";
  return {0, 0};
}

// The game loads frame sequences by pattern, so a stray frame would join its
// set; and every frame of a set has to be the same size.
TEST(CansPicturesTest, EveryPictureIsPaintedAtItsSize) {
  struct Set {
    std::string stem, ending;
    int frames, width, height;
  };
  const Set sets[] = {
      {"gfx/cans/background", "", 1, 800, 600},     {"gfx/cans/shelf", "", 1, 800, 64},
      {"gfx/cans/cans/can", "a", 8, 115, 130},      {"gfx/cans/cans/can", "b", 8, 115, 130},
      {"gfx/cans/leftprop", "", 4, 100, 156},       {"gfx/cans/rightprop", "", 4, 100, 156},
      {"gfx/cans/rewards/cactus", "", 8, 190, 250}, {"gfx/cans/rewards/stars", "", 10, 200, 250}};
  std::map<std::string, std::pair<int, int>> expected;
  for (const Set& set : sets) {
    for (int frame = 0; frame < set.frames; ++frame) {
      const std::string path =
          set.frames == 1 ? set.stem + ".png" : Numbered(set.stem, frame, set.ending);
      expected[path] = {set.width, set.height};
    }
  }
  for (const std::string& error : All().Errors()) ADD_FAILURE() << error;
  std::map<std::string, std::pair<int, int>> actual;
  for (const Picture& picture : All().Pictures()) {
    if (picture.path.starts_with("gfx/cans/"))
      actual[picture.path] = {picture.width, picture.height};
  }
  EXPECT_EQ(actual, expected);
}

// The four places of a shelf lie between the two things at its ends, and
// nothing of either layout leaves the screen.
TEST(CansPicturesTest, TheLayoutFitsBetweenThePropsAndOnTheScreen) {
  const auto [canWidth, canHeight] = SizeOf(Can(0, false));
  const auto [propWidth, propHeight] = SizeOf(Numbered("gfx/cans/leftprop", 0));
  const auto [shelfWidth, shelfHeight] = SizeOf("gfx/cans/shelf.png");
  EXPECT_GE(canWidth, kHitX + kHitWidth);
  EXPECT_GE(canHeight, kHitY + kHitHeight);
  EXPECT_LE(kLeftPropX + propWidth, kFirstCanX);
  EXPECT_LE(kFirstCanX + 3 * (canWidth + kCanGap) + canWidth, kRightPropX);
  EXPECT_LE(kRightPropX + propWidth, 800);
  EXPECT_EQ(shelfWidth, 800);
  for (const int shelfY : kShelfYs) {
    EXPECT_GE(shelfY - kPropAbove, 0) << shelfY;
    EXPECT_LE(shelfY - kCanAbove + canHeight, 600) << shelfY;
    EXPECT_LE(shelfY - kPropAbove + propHeight, 600) << shelfY;
    EXPECT_LE(shelfY + shelfHeight, 600) << shelfY;
  }
  // The upper shelf's cans stay clear of the lower shelf's cans.
  EXPECT_LE(200 - kCanAbove + canHeight, 400 - kCanAbove + kHitY);
  for (const char* reward : {"gfx/cans/rewards/cactus00.png", "gfx/cans/rewards/stars00.png"}) {
    const auto [width, height] = SizeOf(reward);
    EXPECT_TRUE(width > 0 && width <= 800 && height > 0 && height <= 600) << reward;
  }
}

// The lowest solid row of a picture in column x, or -1.
int LowestSolidRow(const PaintedPicture& picture, int x) {
  for (int y = picture.height - 1; y >= 0; --y) {
    if (picture.Alpha(x, y) >= 200) return y;
  }
  return -1;
}

// Cans and things are drawn above the shelf's y by fixed amounts; the front
// of each one's base has to land on the board's top, just behind its front
// edge, or it floats in front of the board or hangs behind it.
TEST(CansPicturesTest, CansAndPropsStandOnTheBoard) {
  const PaintedPicture shelf = PaintPicture(All(), "gfx/cans/shelf.png");
  ASSERT_FALSE(shelf.Empty());
  // The board's top starts at the first row solid right across the picture...
  int boardTop = -1;
  for (int y = 0; y < shelf.height && boardTop < 0; ++y) {
    bool solid = true;
    for (int x = 0; x < shelf.width && solid; ++x) solid = shelf.Alpha(x, y) == 255;
    if (solid) boardTop = y;
  }
  ASSERT_GE(boardTop, 0) << "the board does not span the width";
  // ...and ends at the dark line of its front edge.
  const int column = 30;
  int frontEdge = boardTop + 3;
  while (frontEdge < shelf.height && shelf.Luminance(column, frontEdge) > 80) ++frontEdge;
  ASSERT_LT(frontEdge, shelf.height) << "no front edge";
  ASSERT_GT(frontEdge, boardTop + 8) << "the board's top is too shallow to stand on";

  struct Standing {
    std::string path;
    int above;
  };
  std::vector<Standing> things;
  for (int kind = 0; kind < 8; ++kind) {
    things.push_back({Can(kind, false), kCanAbove});
    things.push_back({Can(kind, true), kCanAbove});
  }
  for (int frame = 0; frame < 4; ++frame) {
    things.push_back({Numbered("gfx/cans/leftprop", frame), kPropAbove});
    things.push_back({Numbered("gfx/cans/rightprop", frame), kPropAbove});
  }
  for (const Standing& thing : things) {
    const PaintedPicture picture = PaintPicture(All(), thing.path);
    if (picture.Empty()) continue;
    int base = -1;
    for (int x = 0; x < picture.width; ++x) base = std::max(base, LowestSolidRow(picture, x));
    const int onShelf = base - thing.above;  // relative to the shelf's y
    EXPECT_GE(onShelf, frontEdge - 10) << thing.path << " stands behind the board's top";
    EXPECT_LE(onShelf, frontEdge + 1) << thing.path << " hangs over the board's front edge";
  }
}

// What a child clicks is what they see: a plain can fills the box the game
// takes clicks in and paints nothing solid outside it.
TEST(CansPicturesTest, PlainCansFillTheirClickBox) {
  for (int kind = 0; kind < 8; ++kind) {
    const PaintedPicture can = PaintPicture(All(), Can(kind, false));
    if (can.Empty()) continue;
    int minX = can.width, maxX = -1, minY = can.height, maxY = -1;
    for (int y = 0; y < can.height; ++y) {
      for (int x = 0; x < can.width; ++x) {
        if (can.Alpha(x, y) < 128) continue;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
    EXPECT_GE(minX, kHitX - 2) << kind;
    EXPECT_LE(maxX, kHitX + kHitWidth + 1) << kind;
    EXPECT_GE(minY, kHitY - 2) << kind;
    EXPECT_LE(maxY, kHitY + kHitHeight + 1) << kind;
    // Roughly fills it: within a few pixels of each side.
    EXPECT_LE(minX, kHitX + 4) << kind;
    EXPECT_GE(maxX, kHitX + kHitWidth - 5) << kind;
    EXPECT_LE(minY, kHitY + 4) << kind;
  }
}

// A lit can has to be told from its plain picture at a glance: light spills
// round it where the plain can shows nothing, and it is brighter. The eight
// cans have to be told from one another by their colour.
TEST(CansPicturesTest, LitCansShineAndTheEightCansDiffer) {
  struct Mean {
    double r = 0, g = 0, b = 0;
  };
  std::vector<Mean> labels;
  for (int kind = 0; kind < 8; ++kind) {
    const PaintedPicture plain = PaintPicture(All(), Can(kind, false));
    const PaintedPicture lit = PaintPicture(All(), Can(kind, true));
    if (plain.Empty() || lit.pixels.size() != plain.pixels.size()) continue;
    EXPECT_GT(DifferingPixels(plain, lit), plain.pixels.size() / 2) << kind;

    // Light beside the can's body, in the picture's side margins.
    const auto sideLight = [](const PaintedPicture& can) {
      double sum = 0;
      for (int y = kHitY + 20; y < kHitY + kHitHeight - 20; ++y) {
        for (int x = 0; x < can.width; ++x) {
          if (x < kHitX - 2 || x > kHitX + kHitWidth + 1) sum += can.Alpha(x, y);
        }
      }
      return sum;
    };
    EXPECT_GT(sideLight(lit), sideLight(plain) + 50.0 * 255) << kind;

    double plainLight = 0, litLight = 0;
    for (int y = kHitY; y < kHitY + kHitHeight; ++y) {
      for (int x = kHitX; x < kHitX + kHitWidth; ++x) {
        plainLight += plain.Luminance(x, y);
        litLight += lit.Luminance(x, y);
      }
    }
    EXPECT_GT(litLight, plainLight * 1.1) << kind;

    // The label's colour, beside the picture in its middle.
    Mean mean;
    int count = 0;
    for (int y = 50; y < 90; ++y) {
      for (int x = kHitX + 4; x < kHitX + 10; ++x) {
        mean.r += plain.Red(x, y), mean.g += plain.Green(x, y), mean.b += plain.Blue(x, y);
        ++count;
      }
    }
    labels.push_back({mean.r / count, mean.g / count, mean.b / count});
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const double distance = std::hypot(labels[i].r - labels[j].r, labels[i].g - labels[j].g,
                                         labels[i].b - labels[j].b);
      EXPECT_GT(distance, 35) << "cans " << i << " and " << j << " look alike";
    }
  }
}

// The background is the whole screen; a surprise really animates.
TEST(CansPicturesTest, TheBackgroundIsSolidAndTheSurprisesMove) {
  const PaintedPicture background = PaintPicture(All(), "gfx/cans/background.png");
  EXPECT_TRUE(std::all_of(background.pixels.begin(), background.pixels.end(),
                          [](uint32_t p) { return (p >> 24) == 0xFF; }));
  struct Animation {
    std::string stem;
    int frames;
  };
  for (const Animation& animation :
       {Animation{"gfx/cans/rewards/cactus", 8}, Animation{"gfx/cans/rewards/stars", 10}}) {
    PaintedPicture previous = PaintPicture(All(), Numbered(animation.stem, 0));
    for (int frame = 1; frame < animation.frames; ++frame) {
      PaintedPicture current = PaintPicture(All(), Numbered(animation.stem, frame));
      EXPECT_GT(DifferingPixels(previous, current), current.pixels.size() / 50)
          << animation.stem << " frame " << frame << " repeats the one before";
      previous = std::move(current);
    }
  }
}

}  // namespace
