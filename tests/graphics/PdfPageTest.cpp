#include "graphics/PdfPage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TestFolder.h"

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

TEST(PdfPageTest, WritesOnePagePdf) {
  TestFolder folder;
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
  const auto file = folder.Root() / "page.pdf";
  EXPECT_TRUE(WritePicturePage(picture, file, PageLayout{}));
  EXPECT_FALSE(WritePicturePage(picture, folder.Root() / "missing" / "page.pdf", PageLayout{}));
  cairo_surface_destroy(picture);

  std::ifstream in(file, std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}
