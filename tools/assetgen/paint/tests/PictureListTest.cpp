/*
 * Checks that PictureList keeps a picture only when its path, size and drawing pass, and reports
 * each refused one in Errors() instead of Pictures().
 */
#include "PictureList.h"

#include <gtest/gtest.h>

namespace {

// A drawing that paints nothing, so a refusal can only come from the path or the size.
void Nothing(cairo_t*) {}

TEST(PictureListTest, AcceptsOnlyPlainRelativePicturePaths) {
  struct Case {
    const char* path;
    bool accepted;
  };
  const Case cases[] = {
      {"gfx/splash/background.png", true},
      {"gfx/icons/velmora.ico", true},
      {"gfx/UPPER.PNG", true},
      {"", false},
      {"gfx\\splash\\background.png", false},  // the program's own form, not a file path
      {"/tmp/escape.png", false},
      {"gfx/../../escape.png", false},
      {"../escape.png", false},
      {"./gfx/a.png", false},
      {"gfx//a.png", false},
      {"gfx/a.png/", false},
      {"c:/gfx/a.png", false},
      {"gfx/a\nb.png", false},
      {"gfx/a.bmp", false},
      {"gfx/png", false},
  };
  for (const Case& c : cases) {
    // CheckPath returns an empty string for an accepted path and a reason otherwise; Add must
    // agree, keeping exactly one picture or recording exactly one error.
    EXPECT_EQ(PictureList::CheckPath(c.path).empty(), c.accepted) << '"' << c.path << '"';
    PictureList list;
    list.Add(c.path, 10, 10, Nothing);
    EXPECT_EQ(list.Pictures().size(), c.accepted ? 1u : 0u) << c.path;
    EXPECT_EQ(list.Errors().size(), c.accepted ? 0u : 1u) << c.path;
  }
}

TEST(PictureListTest, RefusesBadSizesMissingDrawingAndSecondUseOfAName) {
  PictureList list;
  list.Add("gfx/a.png", 800, 600, Nothing);
  list.Add("gfx/zero.png", 0, 10, Nothing);
  list.Add("gfx/negative.png", 10, -1, Nothing);
  list.Add("gfx/huge.png", 100000, 10, Nothing);
  list.Add("gfx/icon.ico", 256, 256, Nothing);
  list.Add("gfx/big.ico", 257, 64, Nothing);  // an ICO entry holds at most 256
  list.Add("gfx/blank.png", 10, 10, nullptr);
  // The program finds files case-insensitively: this would be the same file.
  list.Add("GFX/A.png", 10, 10, Nothing);

  // Only gfx/a.png and gfx/icon.ico pass, in the order added; 256 is within the ICO limit, 257 is
  // not.
  ASSERT_EQ(list.Pictures().size(), 2u);
  EXPECT_EQ(list.Pictures()[0].path, "gfx/a.png");
  EXPECT_EQ(list.Pictures()[0].width, 800);
  EXPECT_EQ(list.Pictures()[1].path, "gfx/icon.ico");
  // Six refusals: zero width, negative height, oversize width, the 257-wide icon, the null drawing
  // and the case-folded duplicate, which is last because it was added last.
  ASSERT_EQ(list.Errors().size(), 6u);
  EXPECT_NE(list.Errors().back().find("GFX/A.png"), std::string::npos);
}

}  // namespace
