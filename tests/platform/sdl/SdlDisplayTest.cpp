/*
 * Checks the SDL display layer on a dummy SDL platform: how display modes are ordered and matched,
 * how the pointer maps between window and area coordinates, and when presented frames are kept and
 * sent again. The fixture makes a fresh platform for each test in SetUp and reaches the display
 * and the pointer through it, so both share the same window. Tests that depend on window
 * coordinates first call ShowWindowed and then ShowWindow.
 */
#include "platform/sdl/SdlDisplay.h"

#include <gtest/gtest.h>

#include "platform/Area.h"
#include "platform/sdl/DummySdl.h"

namespace {

// The input lists 800 x 600 x 32 at 75 twice, but the result has it once, so InRisingRefresh drops
// duplicates. Inside each size-and-depth group it reverses the rates, for example {85, 75, 75, 60}
// becomes {60, 75, 85}. The groups themselves keep SDL's falling order.
TEST(SdlDisplay, ModesOfOneSizeAndDepthComeInRisingRefreshRate) {
  // SDL's order: size, then depth, then refresh rate, all falling.
  const std::vector<DisplayMode> sdl = {
      {1024, 768, 32, 75}, {800, 600, 32, 85}, {800, 600, 32, 75}, {800, 600, 32, 75},
      {800, 600, 32, 60},  {800, 600, 16, 75}, {800, 600, 16, 60}, {640, 480, 32, 60},
  };
  const std::vector<DisplayMode> expected = {
      {1024, 768, 32, 75}, {800, 600, 32, 60}, {800, 600, 32, 75}, {800, 600, 32, 85},
      {800, 600, 16, 60},  {800, 600, 16, 75}, {640, 480, 32, 60},
  };
  EXPECT_EQ(SdlDisplay::InRisingRefresh(sdl), expected);
}

class DummySdlDisplay : public testing::Test {
 protected:
  // ASSERT_TRUE stops the test before its body runs when no platform could be made, so Display()
  // never dereferences an empty pointer.
  void SetUp() override {
    platform_ = MakeDummySdlPlatform();
    ASSERT_TRUE(platform_);
  }
  SdlDisplay& Display() { return platform_->GetDisplay(); }

  std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(DummySdlDisplay, ModeTestsOnlyPassForListedModes) {
  const std::vector<DisplayMode> modes = Display().Modes();
  ASSERT_FALSE(modes.empty());
  const DisplayMode listed = modes.front();
  EXPECT_TRUE(Display().TestMode(listed, true));
  // A refresh rate of 1 is not listed, yet the mode passes when the flag is false and fails when
  // it is true. So the true flag makes the rate part of the match.
  EXPECT_TRUE(Display().TestMode({listed.width, listed.height, listed.bitsPerPixel, 1}, false));
  EXPECT_FALSE(Display().TestMode({listed.width, listed.height, listed.bitsPerPixel, 1}, true));
  // A size that is not listed fails even when the rate is not checked.
  EXPECT_FALSE(Display().TestMode({801, 599, listed.bitsPerPixel, 0}, false));
}

TEST_F(DummySdlDisplay, PointerUsesAreaPixelsInTheWindowedBackdrop) {
  Display().ShowWindowed();
  Display().ShowWindow();
  Pointer& pointer = platform_->Services().pointer;
  // SDL warps in window coordinates: the area's offset must be added.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{100, 50}, std::pair{799, 599}}) {
    // Each point must round-trip: WarpTo moves the mouse to the area point plus the offset, and
    // Position gives back the original area point. 799 and 599 are the last pixels of the 800 x
    // 600 area.
    pointer.WarpTo(x, y);
    int windowX = -1, windowY = -1, areaX = -1, areaY = -1;
    SDL_GetMouseState(&windowX, &windowY);
    EXPECT_EQ(windowX, 112 + x);
    EXPECT_EQ(windowY, 84 + y);
    pointer.Position(areaX, areaY);
    EXPECT_EQ(areaX, x);
    EXPECT_EQ(areaY, y);
  }
  int x = 0, y = 0;
  // WindowToArea does not clamp. (10, 10) minus the offset (112, 84) gives (-102, -74), a point
  // outside the area.
  Display().WindowToArea(10, 10, x, y);  // on the black border
  EXPECT_EQ(x, -102);
  EXPECT_EQ(y, -74);
}

TEST_F(DummySdlDisplay, PresentedFrameKeepsItsBufferAlive) {
  cairo_surface_t* frame =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area::kWidth, Area::kHeight);
  Display().Present(frame);
  cairo_surface_destroy(frame);
  // The display's reference keeps the last frame readable for a question box.
  ASSERT_EQ(Display().LastFrame(), frame);
  EXPECT_EQ(cairo_surface_status(Display().LastFrame()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(Display().LastFrame()), 800);
}

// A still screen costs no upload or present; any change, or the window's
// content being lost, sends the frame again.
TEST_F(DummySdlDisplay, AnUnchangedFrameIsNotSentAgain) {
  cairo_surface_t* frame =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area::kWidth, Area::kHeight);
  // Counts are taken relative to `before`, so the result does not depend on frames sent while the
  // platform was being made.
  const int before = Display().FramesSent();
  Display().Present(frame);
  Display().Present(frame);
  EXPECT_EQ(Display().FramesSent(), before + 1) << "the same picture twice";

  cairo_t* cr = cairo_create(frame);
  // Only the area's final pixel changes, which shows the comparison covers the frame all the way
  // to its end.
  cairo_rectangle(cr, 799, 599, 1, 1);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  Display().Present(frame);
  EXPECT_EQ(Display().FramesSent(), before + 2) << "one pixel changed";

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  // Notice with an expose event marks the window's content as lost, so the next Present sends the
  // unchanged frame once. The Present after it is skipped again.
  Display().Notice(exposed);
  Display().Present(frame);
  EXPECT_EQ(Display().FramesSent(), before + 3) << "after an expose";
  Display().Present(frame);
  EXPECT_EQ(Display().FramesSent(), before + 3);
  cairo_surface_destroy(frame);
}

// No expectation is made; the test passes as long as none of these calls crashes.
TEST_F(DummySdlDisplay, OddSurfacesAreNotPresented) {
  // Nothing to show, a surface of another kind, or of another size: no crash.
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10);
  cairo_surface_t* big = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1000, 700);
  Display().Present(nullptr);
  Display().Present(small);
  Display().Present(big);
  Display().Show(nullptr);
  cairo_surface_destroy(small);
  cairo_surface_destroy(big);
}

}  // namespace
