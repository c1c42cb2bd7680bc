#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "PaintedPicture.h"
#include "PictureWriter.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

const Picture* Find(const PictureList& all, const std::string& path) {
  const auto& pictures = all.Pictures();
  const auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [&](const Picture& p) { return p.path == path; });
  return found == pictures.end() ? nullptr : &*found;
}

PaintedPicture PaintByPath(const PictureList& all, const std::string& path) {
  return PaintPicture(all, path);
}

struct Size {
  int width = 0, height = 0;
};

Size SizeOf(const PictureList& all, const std::string& path) {
  const Picture* picture = Find(all, path);
  if (!picture) {
    ADD_FAILURE() << path << " is not in the catalogue";
    return {};
  }
  return {picture->width, picture->height};
}

// The frames of an animation the program loads with a wildcard, in its order.
std::vector<std::string> FramesOf(const PictureList& all, const std::string& stem) {
  std::vector<std::string> frames;
  for (const Picture& picture : all.Pictures()) {
    if (picture.path.starts_with(stem)) frames.push_back(picture.path);
  }
  std::sort(frames.begin(), frames.end());
  return frames;
}

// Which point of a picture the program puts at its place.
enum class Anchor { TopLeft, TopCentre, TopRight, BottomLeft };

struct Placement {
  std::string path;
  int x, y;
  Anchor anchor;
  Size largest;  // what the space around it leaves room for
};

// Every picture where the program draws it on the 800 x 600 screen. The
// markers and the visual cue pictures move about, so only their size counts;
// the coins and the tube's glass front have a test of their own.
const std::vector<Placement> kPlacements = {
    {"gfx/buttons/stop.png", 10, 20, Anchor::TopLeft, {80, 80}},
    {"gfx/buttons/options.png", 790, 20, Anchor::TopRight, {80, 80}},
    {"gfx/buttons/startbutton0.png", 10, 523, Anchor::TopLeft, {140, 77}},
    {"gfx/buttons/startbutton1.png", 10, 523, Anchor::TopLeft, {140, 77}},
    {"gfx/interface/help.png", 710, 523, Anchor::TopCentre, {80, 77}},
    {"gfx/interface/borders.png", 0, 0, Anchor::TopLeft, {800, 600}},
    {"gfx/interface/coinbar.png", 5, 185, Anchor::TopLeft, {60, 215}},
    {"gfx/interface/bag/bagopen00.png", 0, 400, Anchor::TopLeft, {160, 200}},
    {"gfx/interface/bag/bagmoney00.png", 0, 400, Anchor::TopLeft, {160, 200}},
    {"gfx/interface/roundled00.png", 250, 585, Anchor::TopLeft, {24, 15}},
    {"gfx/interface/fwdir.png", 560, 585, Anchor::TopCentre, {80, 15}},
    {"gfx/interface/bwdir.png", 560, 585, Anchor::TopCentre, {80, 15}},
    {"gfx/interface/rabbit/rabbit00.png", 638, 600, Anchor::BottomLeft, {162, 160}},
    {"gfx/interface/showcorrect00.png", 0, 0, Anchor::TopLeft, {150, 150}},
    {"gfx/interface/extramarker.png", 0, 0, Anchor::TopLeft, {80, 80}},
    {"gfx/visual/visualframe.png", 623, 510, Anchor::TopLeft, {177, 90}},
    {"gfx/visual/visualframeb.png", 623, 510, Anchor::TopLeft, {177, 90}},
    {"gfx/visual/fw.png", 0, 516, Anchor::TopLeft, {150, 84}},
    {"gfx/visual/bw.png", 0, 516, Anchor::TopLeft, {150, 84}},
    {"gfx/visual/english/yourturn.png", 0, 516, Anchor::TopLeft, {150, 84}},
    {"gfx/visual/swedish/yourturn.png", 0, 516, Anchor::TopLeft, {150, 84}},
};

TEST(HudPicturesTest, EveryPictureFitsOnTheScreenWhereItIsDrawn) {
  const PictureList all = AllPictures();
  for (const std::string& error : all.Errors()) ADD_FAILURE() << error;
  for (const Placement& place : kPlacements) {
    const Size size = SizeOf(all, place.path);
    EXPECT_GT(size.width, 0) << place.path;
    EXPECT_LE(size.width, place.largest.width) << place.path;
    EXPECT_LE(size.height, place.largest.height) << place.path;
    const int left = place.anchor == Anchor::TopCentre  ? place.x - size.width / 2
                     : place.anchor == Anchor::TopRight ? place.x - size.width
                                                        : place.x;
    const int top = place.anchor == Anchor::BottomLeft ? place.y - size.height : place.y;
    EXPECT_GE(left, 0) << place.path;
    EXPECT_GE(top, 0) << place.path;
    EXPECT_LE(left + size.width, kScreenWidth) << place.path;
    EXPECT_LE(top + size.height, kScreenHeight) << place.path;
  }
}

// The program stacks coin i at bar y + bar height - 32 - i * (coin height / 3),
// so a coin 32 high stands on the tube's floor, and ten of them stay inside.
TEST(HudPicturesTest, TenCoinsStackInsideTheTubeUnderItsGlass) {
  const PictureList all = AllPictures();
  const Size bar = SizeOf(all, "gfx/interface/coinbar.png");
  const Size coin = SizeOf(all, "gfx/interface/coin.png");
  const Size front = SizeOf(all, "gfx/interface/coinbarno.png");
  EXPECT_EQ(coin.height, 32);
  EXPECT_LE(1 + coin.width, bar.width);
  EXPECT_GE(bar.height - 32 - 9 * (coin.height / 3), 0);
  // The glass front is drawn at (28, bar y + 34) with the bar at x 5.
  EXPECT_LE(28 - 5 + front.width, bar.width);
  EXPECT_LE(34 + front.height, bar.height);
}

// The lamps are laid out from the middle, LED width + 10 apart, for 8 to 10
// rounds; the row must not run into the direction sign.
TEST(HudPicturesTest, RoundLampsClearTheDirectionSign) {
  const PictureList all = AllPictures();
  const int ledWidth = SizeOf(all, "gfx/interface/roundled00.png").width;
  const int signLeft = 560 - SizeOf(all, "gfx/interface/fwdir.png").width / 2;
  for (int rounds = 8; rounds <= 10; ++rounds) {
    const int x0 = 400 - rounds * (ledWidth + 10) / 2;
    const int lastRight = x0 + (rounds - 1) * (ledWidth + 10) + ledWidth;
    EXPECT_LT(lastRight, signLeft) << rounds << " rounds";
    EXPECT_GE(x0, 60) << rounds << " rounds run under the coin tube";
  }
}

// The cue pictures are shown centred on the frame, 6 pixels below its top.
TEST(HudPicturesTest, VisualCuesFitInsideTheirFrame) {
  const PictureList all = AllPictures();
  const Size frame = SizeOf(all, "gfx/visual/visualframe.png");
  for (const char* cue : {"gfx/visual/fw.png", "gfx/visual/bw.png",
                          "gfx/visual/english/yourturn.png", "gfx/visual/swedish/yourturn.png"}) {
    const Size size = SizeOf(all, cue);
    EXPECT_LE(size.width, frame.width) << cue;
    EXPECT_LE(6 + size.height, frame.height) << cue;
  }
}

// Pictures that are frames of one sprite: numbered from 00 so they sort in
// order, all the same size, and each one different from the next.
TEST(HudPicturesTest, FrameSetsAreNumberedAlikeInSizeAndReallyChange) {
  struct Set {
    std::vector<std::string> frames;
    size_t least;  // frames at least
  };
  const PictureList all = AllPictures();
  const std::vector<Set> sets = {
      {FramesOf(all, "gfx/interface/bag/bagopen"), 2},
      {FramesOf(all, "gfx/interface/bag/bagmoney"), 10},
      {FramesOf(all, "gfx/interface/rabbit/rabbit"), 6},
      {FramesOf(all, "gfx/interface/showcorrect"), 2},
      {FramesOf(all, "gfx/interface/roundled"), 3},
      {{"gfx/buttons/startbutton0.png", "gfx/buttons/startbutton1.png"}, 2},
      {{"gfx/interface/fwdir.png", "gfx/interface/bwdir.png"}, 2},
      {{"gfx/visual/visualframe.png", "gfx/visual/visualframeb.png"}, 2},
      {{"gfx/visual/english/yourturn.png", "gfx/visual/fw.png", "gfx/visual/bw.png"}, 3},
  };
  for (const Set& set : sets) {
    ASSERT_GE(set.frames.size(), set.least) << (set.frames.empty() ? "" : set.frames[0]);
    const std::string& first = set.frames[0];
    const bool numbered = first.ends_with("00.png");
    for (size_t i = 0; numbered && i < set.frames.size(); ++i) {
      std::string number = std::to_string(i);
      if (number.size() < 2) number.insert(0, 1, '0');
      number += ".png";
      EXPECT_TRUE(set.frames[i].ends_with(number)) << set.frames[i] << " is not frame " << i;
    }
    const PaintedPicture firstPainted = PaintByPath(all, first);
    PaintedPicture previous = firstPainted;
    for (size_t i = 1; i < set.frames.size(); ++i) {
      const PaintedPicture frame = PaintByPath(all, set.frames[i]);
      ASSERT_EQ(frame.width, firstPainted.width) << set.frames[i];
      ASSERT_EQ(frame.height, firstPainted.height) << set.frames[i];
      size_t differing = 0;
      for (size_t p = 0; p < frame.pixels.size(); ++p) {
        differing += frame.pixels[p] != previous.pixels[p];
      }
      EXPECT_GT(differing, 20u) << set.frames[i] << " looks like the frame before it";
      previous = frame;
    }
  }
}

// Forward and backward differ at a glance: green one way, orange the other.
TEST(HudPicturesTest, DirectionSignsHaveTheirOwnColours) {
  const PictureList all = AllPictures();
  const auto redMinusGreen = [](const PaintedPicture& sign) {
    long sum = 0;
    for (const uint32_t p : sign.pixels) sum += int((p >> 16) & 0xFF) - int((p >> 8) & 0xFF);
    return sum / static_cast<long>(std::max<size_t>(1, sign.pixels.size()));
  };
  EXPECT_LT(redMinusGreen(PaintByPath(all, "gfx/interface/fwdir.png")), -20);
  EXPECT_GT(redMinusGreen(PaintByPath(all, "gfx/interface/bwdir.png")), 20);
}

// The game shows through the frame, and the things marked stay visible
// inside the markers.
TEST(HudPicturesTest, PlayFieldAndMarkedItemsShowThrough) {
  struct Clear {
    std::string path;
    int left, top, right, bottom;
  };
  const PictureList all = AllPictures();
  std::vector<Clear> clears = {
      {"gfx/interface/borders.png", 30, 30, 770, 570},
      {"gfx/interface/extramarker.png", 20, 20, 50, 50},
  };
  for (const std::string& frame : FramesOf(all, "gfx/interface/showcorrect")) {
    clears.push_back({frame, 35, 35, 95, 105});
  }
  for (const Clear& clear : clears) {
    const PaintedPicture picture = PaintByPath(all, clear.path);
    if (picture.pixels.empty()) continue;
    for (int y = clear.top; y < clear.bottom; ++y) {
      for (int x = clear.left; x < clear.right; ++x) {
        ASSERT_EQ(picture.Alpha(x, y), 0u) << clear.path << " at " << x << "," << y;
      }
    }
  }
  // The frame itself is solid all round the edge of the screen.
  const PaintedPicture borders = PaintByPath(all, "gfx/interface/borders.png");
  ASSERT_EQ(borders.pixels.size(), 800u * 600u);
  for (int x = 0; x < kScreenWidth; ++x) {
    ASSERT_EQ(borders.Alpha(x, 4), 0xFFu) << "top at " << x;
    ASSERT_EQ(borders.Alpha(x, 595), 0xFFu) << "bottom at " << x;
  }
  for (int y = 0; y < kScreenHeight; ++y) {
    ASSERT_EQ(borders.Alpha(4, y), 0xFFu) << "left at " << y;
    ASSERT_EQ(borders.Alpha(795, y), 0xFFu) << "right at " << y;
  }
}

// The program writes the coin total in black centred on (45, 154) of the
// sack, in every frame of both animations.
TEST(HudPicturesTest, SackHasALightLabelForTheCoinTotal) {
  const PictureList all = AllPictures();
  std::vector<std::string> frames = FramesOf(all, "gfx/interface/bag/bagopen");
  for (const std::string& frame : FramesOf(all, "gfx/interface/bag/bagmoney")) {
    frames.push_back(frame);
  }
  for (const std::string& path : frames) {
    const PaintedPicture sack = PaintByPath(all, path);
    if (sack.pixels.empty()) continue;
    for (int y = 154 - 8; y <= 154 + 8; ++y) {
      for (int x = 45 - 20; x <= 45 + 20; ++x) {
        const uint32_t p = sack.At(x, y);
        const double luminance =
            0.2126 * ((p >> 16) & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * (p & 0xFF);
        ASSERT_EQ(p >> 24, 0xFFu) << path << " at " << x << "," << y;
        ASSERT_GT(luminance, 200) << path << " too dark at " << x << "," << y;
      }
    }
  }
}

}  // namespace
