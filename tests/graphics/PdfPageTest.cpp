#include "graphics/PdfPage.h"

#include <gtest/gtest.h>

#include <string>

// A picture must fill the printable width, never spill past the margins,
// whatever the paper.
TEST(PdfPageTest, PictureFillsThePrintableWidthWithinThePage) {
  struct Case {
    PageLayout page;
    double scale;
  } cases[] = {
      {{595.28, 841.89, 18, 18, 18, 18}, (595.28 - 36) / 800},  // A4 portrait: width bounds
      {{612, 792, 0, 0, 0, 0}, 612.0 / 800},                    // Letter without margins
      {{841.89, 400, 0, 0, 0, 0}, 400.0 / 600},                 // a low page: height bounds
      {{10, 10, 20, 20, 20, 20}, 0},                            // margins wider than the page
  };
  for (const Case& c : cases) EXPECT_NEAR(c.page.PictureScale(800, 600), c.scale, 1e-9);
}

TEST(PdfPageTest, MakesOnePageDocument) {
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
  const std::string pdf = PicturePagePdf(picture, PageLayout{});
  cairo_surface_destroy(picture);
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  EXPECT_TRUE(PicturePagePdf(nullptr, PageLayout{}).empty());
}
