#include "graphics/PictureFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TestFolder.h"
#include "platform/NativePath.h"

// A user who names the file ".png" or ".pdf" gets that format; any other name
// gets the classic BMP.
TEST(PictureFileTest, SaveByNameChoosesTheFormatByTheName) {
  TestFolder folder;
  CairoSurfacePtr picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600));
  const struct {
    const wchar_t* name;
    const char* magic;
  } cases[] = {
      {L"a.png", "\x89PNG"}, {L"B.PNG", "\x89PNG"}, {L"c.pdf", "%PDF"},
      {L"d.bmp", "BM"},       {L"e", "BM"},          {L"f.png.txt", "BM"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(PictureFile::SaveByName(picture.get(), c.name));
    std::ifstream in(folder.Root() / c.name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes.rfind(c.magic, 0), 0u) << ToUtf8(c.name);
  }
  EXPECT_FALSE(PictureFile::SaveByName(picture.get(), L"nofolder\\week.pdf"));
}
