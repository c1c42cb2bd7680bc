#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "PaintedPicture.h"

namespace {

const PictureList& All() {
  static const PictureList all = AllPictures();
  return all;
}

// The circle game shows an animal (or an instrument) centred in the ring of
// lamps, whose glass starts 150 - 28 pixels from the middle: a figure that
// reaches further covers the lamps the trainee has to click. The game takes
// the figures of each folder in name order, ten of them.
TEST(CirclePicturesTest, EveryFigureStaysInsideTheRingOfLamps) {
  constexpr double kLampsInnerEdge = 150 - 28;
  int figures = 0;
  for (const Picture& picture : All().Pictures()) {
    if (!picture.path.starts_with("gfx/thecircle/animals/") &&
        !picture.path.starts_with("gfx/senior/thecircle/instruments/")) {
      continue;
    }
    ++figures;
    const PaintedPicture painted = PaintPicture(All(), picture.path);
    ASSERT_FALSE(painted.Empty()) << picture.path;
    double farthest = 0;
    for (int y = 0; y < painted.height; ++y) {
      for (int x = 0; x < painted.width; ++x) {
        if (painted.Alpha(x, y) < 200) continue;
        farthest = std::max(
            farthest, std::hypot(x + 0.5 - painted.width / 2.0, y + 0.5 - painted.height / 2.0));
      }
    }
    EXPECT_LT(farthest, kLampsInnerEdge) << picture.path;
    EXPECT_GT(farthest, 50) << picture.path << ": hardly anything to see";
  }
  EXPECT_EQ(figures, 20) << "ten animals and ten instruments";
}

}  // namespace
