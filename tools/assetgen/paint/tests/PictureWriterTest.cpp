/*
 * Tests that PictureWriter::WriteAll paints each listed picture into its subfolder under a root,
 * returns no failures on success and writes the same bytes on a second run, and that a failing
 * picture is reported by its path while the others are still written.
 */
#include "PictureWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TestFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void RedSquare(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 2, 2, 4, 4);
  cairo_fill(cr);
}

// Leaves the context in an error state, as a drawing slip would.
void BrokenDrawing(cairo_t* cr) {
  // cairo_restore with no matching cairo_save puts the context into an error status, which Paint
  // should report.
  cairo_restore(cr);
}

TEST(PictureWriterTest, WritesEveryPictureInItsFolderTheSameEachRun) {
  PictureList pictures;
  pictures.Add("gfx/a/red.png", 8, 6, RedSquare);
  pictures.Add("gfx/b/c/red.ico", 8, 8, RedSquare);
  TestFolder folder;

  ASSERT_TRUE(PictureWriter::WriteAll(pictures, folder.Root()).empty());
  // The files are opened by relative path, which resolves against the current directory.
  cairo_surface_t* png = cairo_image_surface_create_from_png("gfx/a/red.png");
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 8);
  EXPECT_EQ(cairo_image_surface_get_height(png), 6);
  cairo_surface_destroy(png);
  const std::string icon = Bytes("gfx/b/c/red.ico");
  // An ICO file begins with a reserved zero word followed by type 1.
  EXPECT_EQ(icon.substr(0, 4), std::string("\0\0\1\0", 4));

  const std::string firstPng = Bytes("gfx/a/red.png");
  ASSERT_TRUE(PictureWriter::WriteAll(pictures, folder.Root()).empty());
  EXPECT_EQ(Bytes("gfx/a/red.png"), firstPng);
  EXPECT_EQ(Bytes("gfx/b/c/red.ico"), icon);
}

TEST(PictureWriterTest, AFailedPictureIsReportedAndLeavesNoFileWhileTheOthersAreWritten) {
  PictureList pictures;
  pictures.Add("gfx/broken.png", 8, 8, BrokenDrawing);
  pictures.Add("gfx/good.png", 8, 8, RedSquare);
  TestFolder folder;
  folder.Write("gfx/blocked");  // a file where a folder should be
  pictures.Add("gfx/blocked/inside.png", 8, 8, RedSquare);

  const std::vector<std::string> failures = PictureWriter::WriteAll(pictures, folder.Root());
  ASSERT_EQ(failures.size(), 2u);
  // Each failure starts with the picture's path and a colon; the expected order follows the paths
  // sorted, not the order they were added.
  EXPECT_EQ(failures[0].rfind("gfx/blocked/inside.png: ", 0), 0u) << failures[0];
  EXPECT_EQ(failures[1].rfind("gfx/broken.png: ", 0), 0u) << failures[1];
  EXPECT_TRUE(fs::exists("gfx/good.png"));
  EXPECT_FALSE(fs::exists("gfx/broken.png"));
  EXPECT_FALSE(fs::exists("gfx/broken.png.part"));
}

}  // namespace
