#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "PaintedPicture.h"

namespace {

const PictureList& All() {
  static const PictureList all = AllPictures();
  return all;
}

// The zoo's animals and flying surprises, each as its frames in order.
std::map<std::string, std::vector<PaintedPicture>> Figures() {
  std::map<std::string, std::vector<PaintedPicture>> figures;
  for (const Picture& picture : All().Pictures()) {
    for (const std::string folder : {"gfx/zoo/animals/", "gfx/zoo/rewards/"}) {
      if (!picture.path.starts_with(folder)) continue;
      // "gfx/zoo/animals/lion01.png": the lion.
      const std::string name = picture.path.substr(0, picture.path.size() - 6);
      figures[name].push_back(PaintPicture(All(), picture.path));
    }
  }
  return figures;
}

// Every frame keeps the whole figure inside its picture (a figure that
// reaches the edge is cut off there), and each moves: some frame differs
// plainly from the resting one.
TEST(ZooPicturesTest, EveryFigureStaysWholeAndMovesAcrossItsFrames) {
  const auto figures = Figures();
  EXPECT_EQ(figures.size(), 12u) << "ten animals, the bird and the bee";
  for (const auto& [name, frames] : figures) {
    ASSERT_GE(frames.size(), 2u) << name;
    int mostChanged = 0;
    for (size_t f = 0; f < frames.size(); ++f) {
      const PaintedPicture& frame = frames[f];
      ASSERT_FALSE(frame.Empty()) << name << f;
      int onEdge = 0;
      for (int x = 0; x < frame.width; ++x) {
        onEdge += frame.Alpha(x, 0) > 64;
        onEdge += frame.Alpha(x, frame.height - 1) > 64;
      }
      for (int y = 0; y < frame.height; ++y) {
        onEdge += frame.Alpha(0, y) > 64;
        onEdge += frame.Alpha(frame.width - 1, y) > 64;
      }
      EXPECT_EQ(onEdge, 0) << name << ", frame " << f << ": cut off at the edge";
      int changed = 0;
      for (size_t i = 0; i < frame.pixels.size(); ++i) {
        changed += frame.pixels[i] != frames[0].pixels[i];
      }
      mostChanged = std::max(mostChanged, changed);
    }
    EXPECT_GT(mostChanged, 400) << name << ": hardly moves";
  }
}

}  // namespace
