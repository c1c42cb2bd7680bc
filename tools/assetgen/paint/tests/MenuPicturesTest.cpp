#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Catalogue.h"
#include "PaintedPicture.h"

namespace {

// Where the menu puts its pictures.
constexpr int kGridX = 70, kGridY = 60, kColumnGap = 55;
struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
constexpr Box kStopButton{10, 20, 74, 84};
constexpr Box kOptionsButton{726, 20, 790, 84};
constexpr Box kDayLabel{0, 5, 800, 35};

const PictureList& All() {
  static const PictureList all = AllPictures();
  return all;
}

std::string Card(int game, char state) {
  return "gfx/menu/game0" + std::to_string(game) + state + ".png";
}

TEST(MenuPicturesTest, EveryPictureIsPaintedAtItsSize) {
  std::map<std::string, std::pair<int, int>> expected;
  for (int game = 1; game <= 9; ++game) {
    for (const char state : {'a', 'b', 'c'}) expected[Card(game, state)] = {170, 150};
  }
  expected["gfx/diploma/bag0.png"] = {140, 140};
  expected["gfx/diploma/bag1.png"] = {140, 140};
  for (const std::string& error : All().Errors()) ADD_FAILURE() << error;
  std::map<std::string, std::pair<int, int>> actual;
  for (const Picture& picture : All().Pictures()) {
    if (picture.path.starts_with("gfx/menu/") || picture.path.starts_with("gfx/diploma/bag")) {
      actual[picture.path] = {picture.width, picture.height};
    }
  }
  EXPECT_EQ(actual, expected);
}

// Lays the cards out as the menu does, in whichever state, and checks that
// what they show stays on the screen, clear of the stop and options buttons
// and the day label, and that the bag in its corner covers none of it. A soft
// glow may reach under the buttons, which are drawn over the cards.
TEST(MenuPicturesTest, TheGridAndTheBagShareTheScreenWithoutOverlapping) {
  std::vector<bool> covered(800 * 600, false);
  int x = kGridX, y = kGridY;
  for (int game = 1; game <= 9; ++game) {
    int width = 0, height = 0;
    for (const char state : {'a', 'b', 'c'}) {
      const PaintedPicture card = PaintPicture(All(), Card(game, state));
      if (card.Empty()) continue;
      width = card.width, height = card.height;
      for (int cy = 0; cy < card.height; ++cy) {
        for (int cx = 0; cx < card.width; ++cx) {
          if (card.Alpha(cx, cy) < 200) continue;
          const int sx = x + cx, sy = y + cy;
          ASSERT_TRUE(sx < 800 && sy < 600) << Card(game, state) << " leaves the screen";
          for (const Box& box : {kStopButton, kOptionsButton, kDayLabel}) {
            ASSERT_FALSE(box.Contains(sx, sy)) << Card(game, state) << " at " << sx << "," << sy;
          }
          covered[sy * 800 + sx] = true;
        }
      }
    }
    if (width == 0) return;
    x += width + kColumnGap;
    if (game % 3 == 0) x = kGridX, y += height;
  }
  for (const char* path : {"gfx/diploma/bag0.png", "gfx/diploma/bag1.png"}) {
    const PaintedPicture bag = PaintPicture(All(), path);
    const int left = 800 - bag.width, top = 600 - bag.height;
    for (int by = 0; by < bag.height; ++by) {
      for (int bx = 0; bx < bag.width; ++bx) {
        if (bag.Alpha(bx, by) < 40) continue;
        ASSERT_FALSE(covered[(top + by) * 800 + left + bx])
            << path << " covers a card at " << left + bx << "," << top + by;
      }
    }
  }
}

// Mean of max(r,g,b) - min(r,g,b) over the middle of a card.
double Colourfulness(const PaintedPicture& card) {
  double sum = 0;
  int count = 0;
  for (int y = card.height / 4; y < card.height * 3 / 4; ++y) {
    for (int x = card.width / 4; x < card.width * 3 / 4; ++x) {
      sum += std::max({card.Red(x, y), card.Green(x, y), card.Blue(x, y)}) -
             std::min({card.Red(x, y), card.Green(x, y), card.Blue(x, y)});
      ++count;
    }
  }
  return sum / count;
}

// A trainee has to see which games are still to play and which one the
// pointer is on; and each game has its own picture.
TEST(MenuPicturesTest, TheThreeStatesOfACardDifferAndEachGameHasItsOwnCard) {
  std::vector<PaintedPicture> due;
  for (int game = 1; game <= 9; ++game) {
    PaintedPicture a = PaintPicture(All(), Card(game, 'a'));
    const PaintedPicture b = PaintPicture(All(), Card(game, 'b'));
    const PaintedPicture c = PaintPicture(All(), Card(game, 'c'));
    if (a.Empty() || b.Empty() || c.Empty()) continue;
    EXPECT_LT(Colourfulness(b), Colourfulness(a) * 0.5) << game << ": a done card is not faded";
    EXPECT_GT(DifferingPixels(a, c), a.pixels.size() / 3) << game << ": pointing changes little";
    // The done card carries a green tick badge at its top-right corner.
    int green = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = b.width - 40; x < b.width; ++x) {
        green += b.Green(x, y) > b.Red(x, y) + 50 && b.Green(x, y) > b.Blue(x, y) + 50;
      }
    }
    EXPECT_GT(green, 200) << game << ": no tick on the done card";
    due.push_back(std::move(a));
  }
  for (size_t i = 0; i < due.size(); ++i) {
    for (size_t j = i + 1; j < due.size(); ++j) {
      EXPECT_GT(DifferingPixels(due[i], due[j]), due[i].pixels.size() / 4)
          << "games " << i + 1 << " and " << j + 1 << " have the same card";
    }
  }
}

TEST(MenuPicturesTest, TheBagsTwoFramesDiffer) {
  const PaintedPicture first = PaintPicture(All(), "gfx/diploma/bag0.png");
  const PaintedPicture second = PaintPicture(All(), "gfx/diploma/bag1.png");
  EXPECT_GT(DifferingPixels(first, second), first.pixels.size() / 20);
}

}  // namespace
