#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "PaintedPicture.h"
#include "PictureWriter.h"

namespace {

PaintedPicture PaintByPath(const PictureList& all, const std::string& path) {
  return PaintPicture(all, path);
}

const std::vector<std::string> kChoices = {"lev1btn", "lev2btn",  "lev3btn", "8rounds",
                                           "9rounds", "10rounds", "3weeks",  "4weeks",
                                           "5weeks",  "boybtn",   "girlbtn"};

// The program places these pictures at fixed spots, so each size is exact.
TEST(LoginPicturesTest, EveryPictureIsPaintedAtItsSize) {
  struct Expected {
    std::string path;
    int width, height;
  };
  std::vector<Expected> expected = {
      {"gfx/login/backdrop.png", 800, 600}, {"gfx/login/window.png", 390, 430},
      {"gfx/login/end.png", 55, 55},        {"gfx/login/saveas.png", 55, 55},
      {"gfx/login/selected.png", 280, 54},  {"gfx/login/boy.png", 50, 50},
      {"gfx/login/girl.png", 50, 50},       {"gfx/login/default.png", 50, 50},
      {"gfx/login/password.png", 410, 150}, {"gfx/newprofile/background.png", 400, 300}};
  for (const std::string& choice : kChoices) {
    for (const char* state : {"0", "1"}) {
      expected.push_back({"gfx/newprofile/" + choice + state + ".png", 55, 55});
    }
  }
  const PictureList all = AllPictures();
  for (const std::string& error : all.Errors()) ADD_FAILURE() << error;
  for (const Expected& picture : expected) {
    const PaintedPicture painted = PaintByPath(all, picture.path);
    EXPECT_EQ(painted.width, picture.width) << picture.path;
    EXPECT_EQ(painted.height, picture.height) << picture.path;
  }
}

// A trainee has to see at a glance which choice is taken: the chosen button
// is the colourful one, and it differs from the other well beyond its face.
TEST(LoginPicturesTest, ChosenButtonsAreClearlyBrighterThanTheOthers) {
  // Mean of max(r,g,b) - min(r,g,b) over the button's face.
  const auto colourfulness = [](const PaintedPicture& button) {
    double sum = 0;
    int count = 0;
    for (int y = 12; y < 43; ++y) {
      for (int x = 12; x < 43; ++x) {
        const uint32_t p = button.At(x, y);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        sum += std::max({r, g, b}) - std::min({r, g, b});
        ++count;
      }
    }
    return sum / count;
  };
  const PictureList all = AllPictures();
  for (const std::string& choice : kChoices) {
    const PaintedPicture off = PaintByPath(all, "gfx/newprofile/" + choice + "0.png");
    const PaintedPicture on = PaintByPath(all, "gfx/newprofile/" + choice + "1.png");
    if (off.pixels.size() != 55u * 55u || on.pixels.size() != off.pixels.size()) continue;
    EXPECT_GT(colourfulness(on), colourfulness(off) * 2) << choice;
    size_t differing = 0;
    for (size_t i = 0; i < off.pixels.size(); ++i) differing += off.pixels[i] != on.pixels[i];
    EXPECT_GT(differing, off.pixels.size() / 2) << choice;
  }
}

// A profile picture is saved as a trainee's own and shown on any background.
TEST(LoginPicturesTest, ProfilePicturesAreOpaque) {
  const PictureList all = AllPictures();
  for (const char* path : {"gfx/login/boy.png", "gfx/login/girl.png", "gfx/login/default.png"}) {
    const PaintedPicture picture = PaintByPath(all, path);
    EXPECT_FALSE(picture.pixels.empty()) << path;
    EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(), [](uint32_t p) {
      return (p >> 24) == 0xFF;
    })) << path;
  }
}

// Windows are drawn over the backdrop: round corners show it, the body hides it.
TEST(LoginPicturesTest, WindowsHaveSeeThroughCornersAndASolidBody) {
  const PictureList all = AllPictures();
  for (const char* path :
       {"gfx/login/window.png", "gfx/login/password.png", "gfx/newprofile/background.png"}) {
    const PaintedPicture window = PaintByPath(all, path);
    if (window.pixels.empty()) continue;
    const int right = window.width - 1, bottom = window.height - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
      EXPECT_EQ(window.Alpha(x, y), 0u) << path << " at " << x << "," << y;
    }
    for (int y = window.height / 4; y < window.height * 3 / 4; ++y) {
      for (int x = window.width / 4; x < window.width * 3 / 4; ++x) {
        ASSERT_EQ(window.Alpha(x, y), 0xFFu) << path << " at " << x << "," << y;
      }
    }
  }
}

// The program writes white prompts on the windows and black names on the
// profile list; each has to land on a background it can be read on.
TEST(LoginPicturesTest, TextTheProgramWritesLandsOnAFittingBackground) {
  struct Area {
    const char* path;
    int left, top, right, bottom;
    bool forWhiteText;
  };
  const Area areas[] = {
      {"gfx/login/password.png", 70, 37, 250, 55, true},
      {"gfx/newprofile/background.png", 13, 25, 138, 42, true},
      {"gfx/newprofile/background.png", 148, 25, 273, 42, true},
      {"gfx/login/window.png", 90, 35, 295, 330, false},
  };
  const PictureList all = AllPictures();
  for (const Area& area : areas) {
    const PaintedPicture picture = PaintByPath(all, area.path);
    if (picture.pixels.empty()) continue;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const uint32_t p = picture.At(x, y);
        const double luminance =
            0.2126 * ((p >> 16) & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * (p & 0xFF);
        if (area.forWhiteText) {
          ASSERT_LT(luminance, 140) << area.path << " too light at " << x << "," << y;
        } else {
          ASSERT_GT(luminance, 150) << area.path << " too dark at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
