/*
 * Checks Sprite end to end: loading pictures and frame sequences through the shared picture
 * library, saving them, drawing them into a back buffer, outlines, hit testing, motion, frame
 * animation and captions. The SpriteTest fixture holds a headless platform whose clock is moved by
 * hand, a test folder, and a black 800 x 600 back buffer. Tests write pictures with the Cairo
 * helpers below using '/' paths, load them back by the same path with '\\' separators, draw into
 * the back buffer and read single pixels back. Step drives a sprite's time only through that
 * clock, so every elapsed interval is exact.
 */
#include "graphics/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "TestFolder.h"
#include "graphics/BackBuffer.h"
#include "graphics/DrawSignature.h"
#include "graphics/PictureLibrary.h"
#include "platform/Area.h"
#include "platform/NativePath.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// Colours are 32-bit ARGB words with alpha in the top byte, the same layout PixelAt reads from
// Cairo's image data; opaque values compare exactly, since Cairo stores premultiplied pixels and
// premultiplying changes nothing at full alpha.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// The surface must be an image surface and px, py must lie inside it, as nothing is checked. The
// flush makes pending drawing reach the pixel data before it is read; the row starts at data + py
// * stride because rows may be padded past width * 4 bytes.
uint32_t PixelAt(cairo_surface_t* picture, int px, int py) {
  cairo_surface_flush(picture);
  const unsigned char* row =
      cairo_image_surface_get_data(picture) + py * cairo_image_surface_get_stride(picture);
  return reinterpret_cast<const uint32_t*>(row)[px];
}

// Splits the ARGB word into channels scaled to 0..1; for 0x80FFFFFF the alpha is 128/255, about
// 0.502. The fill uses Cairo's default OVER operator, so a translucent colour blends with what is
// already there.
void Fill(cairo_t* cr, double left, double top, double w, double h, uint32_t argb) {
  cairo_rectangle(cr, left, top, w, h);
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
  cairo_fill(cr);
}

// Paints a w x h picture with Cairo and writes it as a PNG (relative path, '/' separated).
void WritePng(const std::string& path, int w, int h, const std::function<void(cairo_t*)>& paint) {
  // Creates the parent folder first, so "gfx/ok.png" works in an empty test folder.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // ARGB32 keeps alpha, so translucent fills survive into the PNG.
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(picture);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(picture, path.c_str());
  cairo_surface_destroy(picture);
}

// Left half red, right half blue.
void WriteRedBlue(const std::string& path, int w, int h) {
  // The split falls at w / 2.0, so for an even width such as 4 columns 0..1 are red and 2..3 blue
  // with no blended column.
  WritePng(path, w, h, [w, h](cairo_t* cr) {
    Fill(cr, 0, 0, w / 2.0, h, kRed);
    Fill(cr, w / 2.0, 0, w / 2.0, h, kBlue);
  });
}

// Each test gets a fresh clock, folder and black back buffer.
class SpriteTest : public testing::Test {
 protected:
  // The back buffer's Cairo context, handed to loads and assigned to sprite.surface as the drawing
  // target.
  cairo_t* Target() const { return buffer.Graphics(); }
  uint32_t Pixel(int px, int py) const { return PixelAt(buffer.Bitmap(), px, py); }
  // Counts the back buffer's pixels that are not black inside a rectangle.
  int LitPixels(int left, int top, int w, int h) const {
    int lit = 0;
    for (int py = top; py < top + h; ++py) {
      for (int px = left; px < left + w; ++px) lit += Pixel(px, py) != kBlack;
    }
    return lit;
  }
  // Lets ms pass for the sprite.
  void Step(Sprite& sprite, uint32_t ms) {
    // A sprite's time starts at its first Update: here, at its first step's start.
    if (!sprite.TimeStarted()) sprite.Update(platform.clock.Milliseconds());
    // The clock moves by exactly ms, so the second Update sees exactly ms elapsed since the first;
    // speeds per second then give whole-number results, e.g. 100 px/s over 100 ms is 10 px.
    platform.clock.Advance(ms);
    sprite.Update(platform.clock.Milliseconds());
  }

  // The same clock is read by Step and advanced directly by tests that need time to pass outside a
  // sprite's updates.
  HeadlessPlatform platform;
  TestFolder folder;
  BackBuffer buffer;  // 800 x 600, black
};

// --- loading -------------------------------------------------------------------

TEST_F(SpriteTest, RefusesWhatItCannotLoad) {
  WriteRedBlue("gfx/ok.png", 4, 2);
  Sprite sprite;
  // 4 x 2 picture, cached drawing, frame duration 100 ms.
  ASSERT_TRUE(sprite.LoadPicture(L"gfx\\ok.png", Target(), Sprite::Drawing::Cached, 100));

  // A failed load leaves the sprite at zero size with a single frame slot and a single duration,
  // not with the previous picture.
  EXPECT_FALSE(sprite.LoadPicture(L"gfx\\missing.png", Target(), Sprite::Drawing::Cached, 100));
  EXPECT_EQ(sprite.width, 0);
  EXPECT_EQ(sprite.height, 0);
  EXPECT_EQ(sprite.pictureWidth, 0);
  EXPECT_EQ(sprite.FrameCount(), 1);
  EXPECT_EQ(sprite.frameDurations.size(), 1u);

  folder.Write("gfx/corrupt.png", "\x89PNG not really");
  EXPECT_FALSE(
      sprite.LoadPicture(L"gfx\\corrupt.png", Target(), Sprite::Drawing::Transformed, 100));
  // A null drawing target is refused even for a file that exists.
  EXPECT_FALSE(sprite.LoadPicture(L"gfx\\ok.png", nullptr, Sprite::Drawing::Cached, 100));
  // The name is over 255 characters long, so it cannot be opened.
  EXPECT_FALSE(sprite.LoadPicture(L"gfx\\" + std::wstring(255, L'a') + L".png", Target(),
                                  Sprite::Drawing::Cached, 1));
  // While the sprite is marked as sharing another sprite's frames, any load is refused and the
  // frame count is left as it was.
  sprite.sharedFrames = true;
  EXPECT_FALSE(sprite.LoadPicture(L"gfx\\ok.png", Target(), Sprite::Drawing::Cached, 100));
  EXPECT_EQ(sprite.FrameCount(), 1);
}

// The duration 0 here only matters to the load itself; the test is about what reaches stderr.
TEST_F(SpriteTest, ReportsMissingPicturesOnlyWhenAsked) {
  Sprite sprite;
  testing::internal::CaptureStderr();
  sprite.LoadPicture(L"gfx\\gone.png", Target(), Sprite::Drawing::Cached, 0);
  // By default a missing picture is reported nowhere.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // With VELMORA_REPORT_MISSING set, each missing picture or unmatched sequence pattern prints one
  // "missing picture: <path>" line, with the path exactly as given.
  setenv("VELMORA_REPORT_MISSING", "1", 1);
  testing::internal::CaptureStderr();
  sprite.LoadPicture(L"gfx\\gone.png", Target(), Sprite::Drawing::Cached, 0);
  sprite.LoadFrameSequence(L"gfx\\gone*.png", Target(), Sprite::Drawing::Cached, 0);
  const std::string report = testing::internal::GetCapturedStderr();
  // The environment is process-wide, so it is cleared for the tests that follow.
  unsetenv("VELMORA_REPORT_MISSING");
  EXPECT_EQ(report, "missing picture: gfx\\gone.png\nmissing picture: gfx\\gone*.png\n");
}

// other1.png does not match the walk*.png pattern, so nothing is loaded.
TEST_F(SpriteTest, EmptyFrameSequenceLoadsNothingAndDrawsNothing) {
  WriteRedBlue("gfx/other1.png", 4, 2);
  Sprite sprite;
  // A pattern matching no file still counts as success, with zero frames.
  EXPECT_TRUE(
      sprite.LoadFrameSequence(L"gfx\\walk*.png", Target(), Sprite::Drawing::Transformed, 100));
  EXPECT_EQ(sprite.FrameCount(), 0);
  // Assigned directly so Draw has a target whatever the empty load set.
  sprite.surface = Target();
  sprite.SetSize(100, 100);
  sprite.Draw();
  // With zero frames Draw paints nothing, even at a 100 x 100 size.
  EXPECT_EQ(LitPixels(0, 0, 100, 100), 0);
}

// Frame widths 4, 6 and 8 identify which file became which frame.
TEST_F(SpriteTest, FrameSequenceLoadsInNameOrderCaseInsensitively) {
  WriteRedBlue("gfx/Walk2.png", 6, 2);
  WriteRedBlue("gfx/walk1.png", 4, 2);
  WriteRedBlue("gfx/walk3.png", 8, 2);
  // A walk4.png that fails to decode is skipped without failing the whole sequence.
  folder.Write("gfx/walk4.png", "broken");
  Sprite sprite;
  EXPECT_TRUE(
      sprite.LoadFrameSequence(L"gfx\\walk*.png", Target(), Sprite::Drawing::Transformed, 100));
  // Names are sorted ignoring case, so Walk2 sits between walk1 and walk3; the broken fourth file
  // adds no frame.
  ASSERT_EQ(sprite.FrameCount(), 3);
  EXPECT_EQ(cairo_image_surface_get_width(sprite.FramePicture(0)), 4);
  EXPECT_EQ(cairo_image_surface_get_width(sprite.FramePicture(1)), 6);
  EXPECT_EQ(cairo_image_surface_get_width(sprite.FramePicture(2)), 8);
  // Every frame of a sequence gets the one duration passed to the load.
  EXPECT_EQ(sprite.frameDurations, (std::vector<unsigned>{100, 100, 100}));
}

TEST_F(SpriteTest, GifColourKeyBecomesTransparent) {
  // 2 x 1 GIF: pixel 0 uses the transparent index, pixel 1 is red.
  // clang-format off
  const unsigned char gif[] = {
      'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x81, 0, 0,  // screen, 4 colours
      0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,                 // palette
      0x21, 0xF9, 4, 1, 0, 0, 0, 0,                          // index 0 transparent
      0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0,                       // image
      2, 2, 0x44, 0x0A, 0, 0x3B};                            // LZW data, trailer
  // clang-format on
  folder.Write("gfx/key.gif", std::string(reinterpret_cast<const char*>(gif), sizeof gif));
  // The GIF's transparent palette index must load as fully transparent, the other pixel as opaque
  // red.
  Sprite sprite;
  ASSERT_TRUE(sprite.LoadPicture(L"gfx\\key.gif", Target(), Sprite::Drawing::Transformed, 0));
  EXPECT_EQ(PixelAt(sprite.FramePicture(0), 0, 0) >> 24, 0u);
  EXPECT_EQ(PixelAt(sprite.FramePicture(0), 1, 0), kRed);
}

// A file is decoded once however many sprites show it; a sprite that draws
// into its picture gets a copy of its own; saving a file over it is seen.
TEST_F(SpriteTest, SpritesShareTheirFilesPicturesButNeverTheirDrawingsInto) {
  // The same file is loaded by two sprites to show they get the same decoded surface.
  WriteRedBlue("gfx/face.png", 4, 2);
  Sprite first, second;
  ASSERT_TRUE(first.LoadPicture(L"gfx\\face.png", Target(), Sprite::Drawing::Transformed, 0));
  ASSERT_TRUE(second.LoadPicture(L"gfx\\face.png", Target(), Sprite::Drawing::Transformed, 0));
  // Equal surface pointers mean the library handed out one decoded picture.
  EXPECT_EQ(first.FramePicture(0), second.FramePicture(0)) << "one decode";

  Sprite stamp;
  ASSERT_TRUE(stamp.LoadPicture(L"gfx\\face.png", Target(), Sprite::Drawing::Transformed, 0));
  // At x -2 the stamp's blue half, columns 2..3, lands on columns 0..1 of the first sprite's
  // picture.
  stamp.SetPosition(-2, 0);  // its blue half over the red one
  // Drawing into a picture the library shares gives this sprite a private copy first, so the
  // second sprite still shows red.
  first.DrawSpriteInto(stamp);
  EXPECT_EQ(PixelAt(first.FramePicture(0), 0, 0), kBlue);
  EXPECT_EQ(PixelAt(second.FramePicture(0), 0, 0), kRed)
      << "the other sprite's picture is untouched";

  // Writes the first sprite's changed copy over the file; the library must notice the file changed
  // and decode it again for the third sprite.
  ASSERT_TRUE(Sprite::SavePicture(first.FramePicture(0), L"gfx\\face.png", Sprite::Encoder::Png));
  Sprite third;
  ASSERT_TRUE(third.LoadPicture(L"gfx\\face.png", Target(), Sprite::Drawing::Transformed, 0));
  EXPECT_EQ(PixelAt(third.FramePicture(0), 0, 0), kBlue) << "the saved file, read again";
}

// Going back to a scene decodes nothing: a picture outlives the sprites that
// showed it, until its file changes on the disk.
TEST_F(SpriteTest, PicturesOutliveTheirSpritesUntilTheirFileChanges) {
  WriteRedBlue("gfx/face.png", 4, 2);
  cairo_surface_t* decoded = nullptr;
  {
    Sprite gone;
    ASSERT_TRUE(gone.LoadPicture(L"gfx\\face.png", Target(), Sprite::Drawing::Transformed, 0));
    // Kept only as an address to compare; the surface is not used after its sprite is gone.
    decoded = gone.FramePicture(0);
  }
  Sprite again;
  ASSERT_TRUE(again.LoadPicture(L"gfx\\face.png", Target(), Sprite::Drawing::Transformed, 0));
  // The library kept the decoded picture after its last sprite was destroyed.
  EXPECT_EQ(again.FramePicture(0), decoded) << "kept, not decoded again";

  // Written over in place by someone else, as a picture editor would.
  WritePng("gfx/face.png", 6, 2, [](cairo_t* cr) { Fill(cr, 0, 0, 6, 2, kWhite); });
  Sprite changed;
  ASSERT_TRUE(changed.LoadPicture(L"gfx\\face.png", Target(), Sprite::Drawing::Transformed, 0));
  EXPECT_EQ(changed.width, 6);
  EXPECT_EQ(PixelAt(changed.FramePicture(0), 0, 0), kWhite);
}

// Pictures no sprite holds go when the library is past its budget, those
// used longest ago first; pictures on show never go.
TEST_F(SpriteTest, PicturesKeptStayWithinBudgetButThoseOnShowNeverGo) {
  // 2048 * 2048 * 4 bytes = 16,777,216 per picture.
  constexpr int kSide = 2048;  // 16 MB of pixels each
  constexpr size_t kBytes = size_t{kSide} * kSide * 4;
  constexpr int kPictures = 5;
  // Five such pictures must exceed the budget, otherwise nothing would ever need to be dropped.
  static_assert(kPictures * kBytes > PictureLibrary::kBudgetBytes);
  auto path = [](int i) { return L"big\\" + std::to_wstring(i) + L".png"; };
  cairo_surface_t* usedLast = nullptr;
  {
    // All five sprites stay alive while the pictures load, so none of the pictures may be dropped
    // yet.
    std::vector<Sprite> onShow(kPictures);
    for (int i = 0; i < kPictures; ++i) {
      WritePng("big/" + std::to_string(i) + ".png", kSide, kSide,
               [](cairo_t* cr) { Fill(cr, 0, 0, kSide, kSide, kBlue); });
      ASSERT_TRUE(onShow[i].LoadPicture(path(i), Target(), Sprite::Drawing::Transformed, 0));
    }
    // The library goes over budget rather than drop a picture a sprite still shows.
    EXPECT_GE(PictureLibrary::KeptBytes(), kPictures * kBytes);
    // The last picture loaded is also the last one used when the sprites go.
    usedLast = onShow.back().FramePicture(0);
  }
  WriteRedBlue("gfx/small.png", 4, 2);
  Sprite next;
  // The first load after the sprites are gone is when unheld pictures are dropped until the total
  // fits the budget.
  ASSERT_TRUE(next.LoadPicture(L"gfx\\small.png", Target(), Sprite::Drawing::Transformed, 0));
  EXPECT_LE(PictureLibrary::KeptBytes(), PictureLibrary::kBudgetBytes);
  Sprite back;
  // Pictures used longest ago go first, so the most recently used one is still kept and nothing is
  // decoded again.
  ASSERT_TRUE(back.LoadPicture(path(kPictures - 1), Target(), Sprite::Drawing::Transformed, 0));
  EXPECT_EQ(back.FramePicture(0), usedLast) << "the picture used last is kept";
}

// Saved pictures come back pixel for pixel (opaque colours; BMP keeps no alpha).
TEST_F(SpriteTest, SavedPicturesLoadBack) {
  // Fully opaque colours, so the BMP round trip, which keeps no alpha, can still match exactly.
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
  cairo_t* cr = cairo_create(picture);
  Fill(cr, 0, 0, 3, 2, 0xFF123456);
  Fill(cr, 1, 1, 1, 1, 0xFFFEDCBA);
  cairo_destroy(cr);

  for (const char* type : {"image/png", "image/bmp"}) {
    SCOPED_TRACE(type);
    // Encoders are found by MIME type.
    const std::optional<Sprite::Encoder> encoder = Sprite::FindEncoder(FromUtf8(type));
    ASSERT_TRUE(encoder);
    const std::wstring path = encoder == Sprite::Encoder::Png ? L"out\\a.png" : L"out\\a.bmp";
    // Each iteration gets the out folder before saving into it.
    folder.MakeFolder("out");
    ASSERT_TRUE(Sprite::SavePicture(picture, path, *encoder));
    Sprite loaded;
    ASSERT_TRUE(loaded.LoadPicture(path, Target(), Sprite::Drawing::Transformed, 0));
    EXPECT_EQ(loaded.width, 3);
    EXPECT_EQ(loaded.height, 2);
    // Pixel (0, 0) carries the background colour and (1, 1) the single different pixel, so both
    // position and colour survive the round trip.
    EXPECT_EQ(PixelAt(loaded.FramePicture(0), 0, 0), 0xFF123456);
    EXPECT_EQ(PixelAt(loaded.FramePicture(0), 1, 1), 0xFFFEDCBA);
  }
  // There is no GIF encoder, so saving is only possible as PNG or BMP.
  EXPECT_FALSE(Sprite::FindEncoder(L"image/gif"));
  EXPECT_FALSE(Sprite::SavePicture(nullptr, L"out\\b.png", Sprite::Encoder::Png));
  // A save into a folder that does not exist fails instead of creating it.
  EXPECT_FALSE(Sprite::SavePicture(picture, L"nofolder\\b.bmp", Sprite::Encoder::Bmp));
  cairo_surface_destroy(picture);
}

// A full disk never leaves a broken picture where a good one was.
TEST_F(SpriteTest, ASaveThatFailsPartWayKeepsTheOldFile) {
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
  cairo_t* cr = cairo_create(picture);
  Fill(cr, 0, 0, 40, 30, 0xFF123456);
  cairo_destroy(cr);
  for (const Sprite::Encoder encoder : {Sprite::Encoder::Png, Sprite::Encoder::Bmp}) {
    // The target file is reset to known non-picture bytes before each encoder's run.
    folder.Write("Kim.png", "the old picture");
    // A first unlimited save into another file learns how many bytes the encoder writes for this
    // picture.
    ASSERT_TRUE(Sprite::SavePicture(picture, L"new.png", encoder));
    const auto size = static_cast<size_t>(std::filesystem::file_size("new.png"));
    // Limits of 0, 1, 60 and size - 1 bytes each stop the write somewhere before the encoded
    // picture is complete.
    for (const size_t written : {size_t{0}, size_t{1}, size_t{60}, size - 1}) {
      {
        // The limit lives only inside these braces, so the read-back below is not limited.
        FileSizeLimit limit(written);
        EXPECT_FALSE(Sprite::SavePicture(picture, L"Kim.png", encoder)) << written;
      }
      std::ifstream old("Kim.png", std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the old picture")
          << written << " bytes got through";
      // A failed save also removes its temporary file, the dot-prefixed name plus ".tmp".
      EXPECT_FALSE(std::filesystem::exists(".Kim.png.tmp"));
    }
    EXPECT_TRUE(Sprite::SavePicture(picture, L"Kim.png", encoder));
    // The same picture and encoder give the same number of bytes as the first save.
    EXPECT_EQ(std::filesystem::file_size("Kim.png"), size);
  }
  cairo_surface_destroy(picture);
}

// --- drawing -------------------------------------------------------------------

// What a sprite would draw, as the frame loop asks before drawing.
uint64_t SignatureOf(cairo_t* target, const Sprite& sprite) {
  // The signature records what Draw and DrawText would paint on this target without painting it,
  // as the check after the cases confirms.
  DrawSignature signature(target);
  sprite.Draw();
  sprite.DrawText();
  return signature.Value();
}

// Every change a user could see changes the signature; nothing else does,
// and taking it draws nothing.
TEST_F(SpriteTest, TheSignatureChangesWithEveryVisibleChange) {
  // Two files of equal size and colours, so changing between them alters no pixels, only which
  // picture is drawn.
  WriteRedBlue("gfx/a.png", 4, 2);
  WriteRedBlue("gfx/b.png", 4, 2);
  const struct {
    const char* what;
    std::function<void(Sprite&)> change;
    bool changes;
  } cases[] = {
      {"nothing", [](Sprite&) {}, false},
      {"moved", [](Sprite& s) { s.SetPosition(11, 10); }, true},
      {"hidden", [](Sprite& s) { s.visible = false; }, true},
      {"another frame", [](Sprite& s) { s.SetFrameIndex(1); }, true},
      {"another caption", [](Sprite& s) { s.SetText(L"Bo"); }, true},
      {"drawn into again", [](Sprite& s) { s.SurfaceOnFrame(); }, true},
      // The old picture is freed first, so the new one may take its address.
      {"a picture loaded afresh",
       [this](Sprite& s) {
         // Clear also drops the caption, and position is set back to 10, 10 so the move case is
         // not repeated.
         s.Clear();
         s.LoadPicture(L"gfx\\b.png", Target(), Sprite::Drawing::Transformed, 0);
         s.SetPosition(10, 10);
       },
       true},
  };
  for (const auto& c : cases) {
    // Each case starts from the same state: two frames, position 10, 10, a caption and a private
    // frame copy.
    Sprite sprite;
    sprite.LoadPicture(L"gfx\\a.png", Target(), Sprite::Drawing::Transformed, 0);
    sprite.LoadPicture(L"gfx\\b.png", Target(), Sprite::Drawing::Transformed, 0);
    sprite.SetPosition(10, 10);
    sprite.SetText(L"Kim");
    sprite.SurfaceOnFrame();  // its own copy from now on, drawn into in place
    const uint64_t before = SignatureOf(Target(), sprite);
    c.change(sprite);
    // The signature must differ exactly when the case is marked as a visible change; "nothing"
    // must give the same value.
    EXPECT_EQ(SignatureOf(Target(), sprite) != before, c.changes) << c.what;
  }
  // The cases drew at 10, 10, so the back buffer would be lit there had any signature painted.
  EXPECT_EQ(LitPixels(0, 0, 100, 100), 0) << "a signature draws nothing";
}

TEST_F(SpriteTest, CachedPictureDrawsUnscaledAtWholePixels) {
  // Left column opaque red, right column half-transparent white.
  WritePng("gfx/pic.png", 2, 2, [](cairo_t* cr) {
    Fill(cr, 0, 0, 1, 2, kRed);
    Fill(cr, 1, 0, 1, 2, 0x80FFFFFF);
  });
  Sprite sprite;
  ASSERT_TRUE(sprite.LoadPicture(L"gfx\\pic.png", Target(), Sprite::Drawing::Cached, 0));
  EXPECT_EQ(sprite.pictureWidth, 2);
  EXPECT_EQ(sprite.height, 2);
  // Cached pictures land on whole pixels: 10.9, 20.2 is drawn at 10, 20.
  sprite.SetPosition(10.9f, 20.2f);
  sprite.SetSize(50, 50);  // ignored: cached pictures keep their own size
  sprite.Draw();
  EXPECT_EQ(Pixel(10, 20), kRed);
  EXPECT_EQ(Pixel(10, 21), kRed);
  // Alpha 0x80 white over black gives 0x80 in each channel, opaque.
  EXPECT_EQ(Pixel(11, 20), 0xFF808080);  // half white over black
  // Exactly the 2 x 2 picture, nothing from the 50 x 50 size.
  EXPECT_EQ(LitPixels(0, 0, 100, 100), 4);

  // DrawAt paints at the given point without moving the sprite.
  sprite.DrawAt(30, 40);
  EXPECT_EQ(Pixel(30, 40), kRed);
  EXPECT_FLOAT_EQ(sprite.x, 10.9f);
}

TEST_F(SpriteTest, UncachedPictureScalesIntoItsRectangle) {
  WriteRedBlue("gfx/pic.png", 2, 1);
  Sprite sprite;
  ASSERT_TRUE(sprite.LoadPicture(L"gfx\\pic.png", Target(), Sprite::Drawing::Transformed, 0));
  sprite.SetPosition(100, 100);
  // The 2 x 1 picture is scaled to 20 x 10, so each source pixel covers a 10 x 10 block: x
  // 100..109 red, 110..119 blue.
  sprite.SetSize(20, 10);
  sprite.Draw();
  EXPECT_EQ(Pixel(100, 100), kRed);
  EXPECT_EQ(Pixel(104, 109), kRed);
  EXPECT_EQ(Pixel(115, 100), kBlue);
  EXPECT_EQ(Pixel(119, 109), kBlue);
  // 20 * 10 = 200 lit pixels in a larger window proves nothing spills past the rectangle.
  EXPECT_EQ(LitPixels(90, 90, 40, 30), 200);  // exactly the 20 x 10 rectangle
}

TEST_F(SpriteTest, SpinningSpriteDrawsRotatedAboutItsCentre) {
  // A 20 x 10 picture at 100, 100 has its centre at 110, 105.
  WriteRedBlue("gfx/pic.png", 20, 10);
  Sprite sprite;
  ASSERT_TRUE(sprite.LoadPicture(L"gfx\\pic.png", Target(), Sprite::Drawing::Transformed, 0));
  sprite.SetPosition(100, 100);
  sprite.SetSpinSpeed(1);
  // Turned 90 degrees it spans x 105..115 and y 95..115, with red on y 95..105 and blue below.
  sprite.SetAngle(90);  // clockwise: the left (red) half turns to the top
  sprite.Draw();
  EXPECT_EQ(Pixel(110, 97), kRed);
  EXPECT_EQ(Pixel(110, 113), kBlue);
  // x 102 is left of the turned picture's left edge at 105.
  EXPECT_EQ(Pixel(102, 105), kBlack);  // outside the turned picture
  cairo_matrix_t matrix;
  // After drawing, the context's matrix is back to identity, so later drawing is not turned or
  // moved.
  cairo_get_matrix(Target(), &matrix);
  EXPECT_EQ(matrix.xx, 1);
  EXPECT_EQ(matrix.x0, 0);
  EXPECT_EQ(matrix.y0, 0);
}

// Bad input draws nothing and leaves the back buffer usable.
TEST_F(SpriteTest, OutOfRangeAndDegenerateInputsDrawNothing) {
  WriteRedBlue("gfx/pic.png", 4, 4);
  Sprite sprite;
  // Four by four picture, one frame, so index 7 and index 1 are both out of range.
  ASSERT_TRUE(sprite.LoadPicture(L"gfx\\pic.png", Target(), Sprite::Drawing::Transformed, 100));
  sprite.SetFrameIndex(7);
  sprite.Draw();
  sprite.StartAnimation({.loop = true});
  // No frame at index 7, so there is nothing to copy or draw into.
  EXPECT_EQ(sprite.SurfaceOnFrame(), nullptr);
  EXPECT_EQ(sprite.FramePicture(-1), nullptr);
  EXPECT_EQ(sprite.FramePicture(1), nullptr);
  sprite.SetFrameIndex(0);
  // Zero width with a nonzero height, drawn plain, outlined as an ellipse and spinning.
  sprite.SetSize(0, 30);
  sprite.Draw();
  sprite.outlineShape = Sprite::OutlineShape::Ellipse;
  sprite.DrawOutline(false);
  sprite.SetSpinSpeed(10);
  sprite.Draw();
  // Cairo keeps an error status once an invalid matrix such as a zero scale is set; success here
  // means the back buffer still works for later drawing.
  EXPECT_EQ(cairo_status(Target()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(LitPixels(0, 0, 50, 50), 0);

  // With no surface and no frames, drawing, text and outline calls must simply return; nothing is
  // checked beyond not failing.
  Sprite unloaded;
  unloaded.surface = nullptr;
  unloaded.SetText(L"x");
  unloaded.Draw();
  unloaded.DrawText();
  unloaded.DrawOutline(false);
}

TEST_F(SpriteTest, MovedSpriteKeepsItsFrames) {
  WriteRedBlue("gfx/pic.png", 4, 4);
  Sprite target;
  {
    Sprite source;
    ASSERT_TRUE(source.LoadPicture(L"gfx\\pic.png", Target(), Sprite::Drawing::Cached, 0));
    // Move assignment hands the frames over and leaves the source with none.
    target = std::move(source);
    EXPECT_EQ(source.FrameCount(), 0);
  }
  ASSERT_EQ(target.FrameCount(), 1);
  target.Draw();
  // The default position is 0, 0, where the picture's left half is red.
  EXPECT_EQ(Pixel(0, 0), kRed);
}

TEST_F(SpriteTest, DrawsOneSpriteIntoAnothersFrame) {
  WriteRedBlue("gfx/canvas.png", 10, 10);
  WritePng("gfx/dot.png", 2, 2, [](cairo_t* cr) { Fill(cr, 0, 0, 2, 2, kWhite); });
  Sprite canvas, dot;
  ASSERT_TRUE(canvas.LoadPicture(L"gfx\\canvas.png", Target(), Sprite::Drawing::Transformed, 0));
  ASSERT_TRUE(dot.LoadPicture(L"gfx\\dot.png", Target(), Sprite::Drawing::Cached, 0));
  // At 1, 1 the white 2 x 2 dot covers canvas pixels 1..2 in both directions.
  dot.SetPosition(1, 1);
  canvas.DrawSpriteInto(dot);
  EXPECT_EQ(PixelAt(canvas.FramePicture(0), 1, 1), kWhite);
  // 3, 3 is outside the dot and inside the canvas's red left half.
  EXPECT_EQ(PixelAt(canvas.FramePicture(0), 3, 3), kRed);
  // Drawing into another sprite's frame leaves the back buffer alone.
  EXPECT_EQ(Pixel(1, 1), kBlack);  // not on the back buffer
}

TEST_F(SpriteTest, SharedFramesOutliveTheirSharer) {
  WriteRedBlue("gfx/pic.png", 4, 4);
  Sprite owner;
  ASSERT_TRUE(owner.LoadPicture(L"gfx\\pic.png", Target(), Sprite::Drawing::Cached, 0));
  {
    Sprite sharer;
    sharer.surface = Target();
    // The sharer points at the owner's frames without owning them.
    sharer.ShareFramesOf(owner);
    EXPECT_TRUE(sharer.sharedFrames);
    EXPECT_FALSE(sharer.LoadPicture(L"gfx\\pic.png", Target(), Sprite::Drawing::Cached, 0));
    // Clearing and destroying the sharer must not free the frames the owner still draws.
    sharer.Clear();
  }
  owner.Draw();
  EXPECT_EQ(Pixel(0, 0), kRed);
}

// --- outlines --------------------------------------------------------------------

TEST_F(SpriteTest, OddOutlineOnWholePixelsIsCrisp) {
  Sprite sprite;
  sprite.surface = Target();
  sprite.SetPosition(10, 10);
  sprite.SetSize(20, 20);
  // A 20 x 20 box at 10, 10 with a 1-pixel outline.
  sprite.SetOutlineWidth(1);
  sprite.DrawHoverOutline();
  // The hover outline is drawn only while the sprite is hovered.
  EXPECT_EQ(LitPixels(0, 0, 50, 50), 0);  // not hovered

  // 15, 15 is inside the box, so the sprite becomes hovered.
  sprite.HoverTest(15, 15);
  sprite.DrawHoverOutline();
  // Corners are left out; along the top edge the 1-pixel line must cover pixel row 10 fully
  // instead of greying rows 9 and 10 half each.
  for (int px = 11; px < 30; ++px) {
    EXPECT_EQ(Pixel(px, 10), kWhite) << px;  // one full row, not two half rows
    EXPECT_EQ(Pixel(px, 9), kBlack) << px;
    EXPECT_EQ(Pixel(px, 11), kBlack) << px;
  }
}

TEST_F(SpriteTest, EllipseOutlineFramesTheHitBox) {
  Sprite sprite;
  sprite.surface = Target();
  sprite.SetPosition(100, 100);
  sprite.SetSize(200, 200);
  // Hit box offsets and size are relative to the sprite's position: 100 + 50 = 150, 100 + 20 =
  // 120.
  sprite.SetHitBox(50, 20, 40, 20);
  sprite.outlineShape = Sprite::OutlineShape::Ellipse;
  sprite.SetOutlineColor(kRed);
  sprite.SetOutlineWidth(2);
  sprite.DrawOutline(true);
  // The ellipse spans x 150..190, y 120..140: its extreme points are lit, the centre and corners
  // not.
  EXPECT_NE(Pixel(150, 130), kBlack);
  // 189 is the last whole pixel before the right extreme at 190.
  EXPECT_NE(Pixel(189, 130), kBlack);
  EXPECT_NE(Pixel(170, 120), kBlack);
  EXPECT_EQ(Pixel(170, 130), kBlack);
  EXPECT_EQ(Pixel(151, 121), kBlack);
  // Nothing above y 115, so the outline follows the hit box rather than the sprite's own top at y
  // 100.
  EXPECT_EQ(LitPixels(0, 0, 800, 115), 0);
}

// --- hit testing -------------------------------------------------------------------

TEST_F(SpriteTest, HitTestIncludesEveryEdge) {
  struct Case {
    bool hitBox;
    float px, py;
    bool inside;
  };
  // The sprite spans x 10..40 and y 20..60 with every edge inside; the hit box 5, 5, 10, 10 spans
  // x 15..25 and y 25..35 and replaces the sprite's rectangle, so 12, 30 misses.
  const Case cases[] = {
      {false, 10, 20, true},     {false, 40, 60, true},    {false, 25, 60, true},
      {false, 40.1f, 30, false}, {false, 9.9f, 30, false}, {false, 25, 60.1f, false},
      {true, 15, 25, true},      {true, 25, 35, true},     {true, 25.1f, 30, false},
      {true, 12, 30, false},     {true, 20, 35.1f, false},
  };
  for (const Case& c : cases) {
    Sprite sprite;
    sprite.SetPosition(10, 20);
    sprite.SetSize(30, 40);
    if (c.hitBox) sprite.SetHitBox(5, 5, 10, 10);
    EXPECT_EQ(sprite.HoverTest(c.px, c.py), c.inside) << c.hitBox << " " << c.px << "," << c.py;
    // hovered records the last test as 1 or 0.
    EXPECT_EQ(sprite.hovered, c.inside ? 1 : 0);
  }
}

// --- motion --------------------------------------------------------------------------

TEST_F(SpriteTest, SpinWrapsAtBothEnds) {
  struct Case {
    float speed, start;
    uint32_t ms;
    float expected;
  };
  // Speed is degrees per second; passing 360 sets the angle to 0 and passing below 0 sets it to
  // 360, rather than keeping the remainder: 350 + 20 = 370 gives 0, 10 - 20 = -10 gives 360.
  const Case cases[] = {
      {100, 350, 200, 0},    // 370 -> 0
      {-100, 10, 200, 360},  // -10 -> 360
      {90, 10, 1000, 100},
  };
  for (const Case& c : cases) {
    Sprite sprite;
    sprite.SetSpinSpeed(c.speed);
    sprite.SetAngle(c.start);
    Step(sprite, c.ms);
    EXPECT_FLOAT_EQ(sprite.angle, c.expected) << c.speed << " from " << c.start;
  }
}

TEST_F(SpriteTest, OrbitStaysOnItsCircleAndWrapsOnlyUpwards) {
  Sprite sprite;
  sprite.SetSize(20, 20);
  // Centre 400, 300, 90 degrees per second, radius 100, start angle 0.
  sprite.SetOrbit(400, 300, 90, 100, 0);
  // The sprite's centre is put on the circle: 400 + 100 - 10 = 490, 300 - 10 = 290 for a 20 x 20
  // sprite.
  EXPECT_FLOAT_EQ(sprite.x, 490);  // placed at once, angle 0
  EXPECT_FLOAT_EQ(sprite.y, 290);
  Step(sprite, 1000);
  EXPECT_FLOAT_EQ(sprite.orbitAngle, 90);
  // At 90 degrees the centre is 400, 400, so angles grow downwards on screen.
  EXPECT_NEAR(sprite.x, 390, 1e-3);
  EXPECT_NEAR(sprite.y, 390, 1e-3);
  Step(sprite, 3000);  // 360: not above, kept
  EXPECT_FLOAT_EQ(sprite.orbitAngle, 360);
  // 360 + 45 = 405 is above 360, so the angle becomes 0, not 45.
  Step(sprite, 500);  // 405 -> 0
  EXPECT_FLOAT_EQ(sprite.orbitAngle, 0);
  EXPECT_NEAR(sprite.x, 490, 1e-3);

  sprite.orbitSpeed = -90;
  for (int i = 0; i < 5; ++i) {
    Step(sprite, 1000);
    // Even without wrapping, the position stays on the circle, as cosine and sine repeat every 360
    // degrees.
    EXPECT_NEAR(std::hypot(sprite.CenterX() - 400, sprite.CenterY() - 300), 100, 1e-3);
  }
  // Five seconds at -90 degrees per second from 0 gives -450.
  EXPECT_FLOAT_EQ(sprite.orbitAngle, -450);  // never wrapped downwards

  Sprite started;
  started.SetOrbit(0, 0, 0, 10, 180);
  EXPECT_FLOAT_EQ(started.orbitAngle, 180);
  // A start angle of 180 places a size-zero sprite at 0 - 10 = -10.
  EXPECT_NEAR(started.x, -10, 1e-3);
}

TEST_F(SpriteTest, ShrinkingStopsAtZero) {
  Sprite sprite;
  sprite.SetSize(10, 40);
  // Both sides shrink by 30 per second: width 10 - 30 stops at 0, height 40 - 30 = 10.
  sprite.SetGrowSpeed(-30);
  Step(sprite, 1000);
  EXPECT_FLOAT_EQ(sprite.width, 0);
  EXPECT_FLOAT_EQ(sprite.height, 10);
  Step(sprite, 1000);
  EXPECT_FLOAT_EQ(sprite.width, 0);
  EXPECT_FLOAT_EQ(sprite.height, 0);
}

TEST_F(SpriteTest, ResumeAfterLongFreezeDoesNotJump) {
  Sprite sprite;
  sprite.SetVelocity(100, -50);
  sprite.Freeze();
  // Frozen, the sprite does not move during its updates.
  Step(sprite, 500);
  EXPECT_FLOAT_EQ(sprite.x, 0);
  platform.clock.Advance(60000);
  // Resuming with the current time makes the next update count only from here, not the 60 s spent
  // frozen.
  sprite.Resume(platform.clock.Milliseconds());
  Step(sprite, 100);
  // 100 px/s and -50 px/s over 100 ms give 10 and -5.
  EXPECT_FLOAT_EQ(sprite.x, 10);
  EXPECT_FLOAT_EQ(sprite.y, -5);
}

// --- animation -----------------------------------------------------------------------

TEST_F(SpriteTest, OneShotAnimationEnds) {
  struct Case {
    const char* name;
    int rewind;
    bool hide;
    int step;
    unsigned startIndex, endIndex;
    bool visible;
  };
  const Case cases[] = {
      {"rewinds", 1, false, 1, 0, 0, true},
      {"stays on last", 0, false, 1, 0, 2, true},
      {"hides", 0, true, 1, 0, 2, false},
      {"backwards stays on first", 0, false, -1, 2, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite sprite;
    // Three frames of 100 ms; six steps of 101 ms run well past the last frame.
    sprite.frameDurations = {100, 100, 100};
    sprite.SetFrameIndex(c.startIndex);
    // rewindAtEnd returns to frame 0, hideAtEnd hides the sprite, and step -1 runs from the start
    // index down to frame 0.
    sprite.StartAnimation({.hideAtEnd = c.hide, .rewindAtEnd = c.rewind != 0, .step = c.step});
    for (int i = 0; i < 6; ++i) Step(sprite, 101);
    EXPECT_TRUE(sprite.stopped);
    EXPECT_EQ(sprite.frameIndex, c.endIndex);
    EXPECT_EQ(sprite.visible, c.visible);
  }
}

TEST_F(SpriteTest, LoopingAnimationSequence) {
  struct Case {
    bool pingPong;
    std::vector<unsigned> shown;  // frame index after each update
  };
  const Case cases[] = {
      // Frames last two updates; at each turn the end frame shows once more,
      // for a single update only.
      {true, {0, 1, 1, 2, 2, 3, 3, 3, 2, 2, 1, 1, 0, 0, 0, 1}},
      {false, {0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pingPong ? "ping-pong" : "loop");
    Sprite sprite;
    // Four frames of 100 ms with 60 ms steps: a frame shown at 120 ms is due at 220, still showing
    // at 180, and replaced at 240.
    sprite.frameDurations = {100, 100, 100, 100};
    sprite.StartAnimation({.loop = true, .pingPong = c.pingPong});
    std::vector<unsigned> shown;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      Step(sprite, 60);
      shown.push_back(sprite.frameIndex);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_FALSE(sprite.stopped);
  }
}

TEST_F(SpriteTest, FrameWaitsForItsDuration) {
  Sprite sprite;
  sprite.frameDurations = {100, 300};
  // A frame's due time is the time it was shown plus its own duration.
  sprite.StartAnimation({.loop = true});
  Step(sprite, 90);
  EXPECT_EQ(sprite.frameIndex, 0u);
  // Frame 1 shown at 110 ms with 300 ms is due at 410.
  Step(sprite, 20);  // 110 ms: frame 1, due at 410
  EXPECT_EQ(sprite.frameIndex, 1u);
  Step(sprite, 250);
  EXPECT_EQ(sprite.frameIndex, 1u);
  Step(sprite, 60);
  // At 420 ms frame 1's time is up and the loop returns to frame 0.
  EXPECT_EQ(sprite.frameIndex, 0u);
}

// --- captions --------------------------------------------------------------------------

TEST_F(SpriteTest, SetRealShowsSignificantDigits) {
  struct Case {
    float value;
    int digits;
    const wchar_t* shown;
  };
  // Values show the requested significant digits but at least one digit after the point: 12 with 4
  // gives "12.0", and 99.96 with 3 rounds to 100 and shows "100.0".
  const Case cases[] = {
      {12, 4, L"12.0"},    {3.14159f, 4, L"3.142"}, {0, 4, L"0.0"},
      {-0.5f, 3, L"-0.5"}, {99.96f, 3, L"100.0"},   {60.04f, 4, L"60.04"},
  };
  for (const Case& c : cases) {
    Sprite sprite;
    sprite.SetReal(c.value, c.digits);
    EXPECT_EQ(sprite.GetText(), c.shown) << c.value << " with " << c.digits;
  }
}

TEST_F(SpriteTest, CaptionMeasuresAndDraws) {
  Sprite sprite;
  sprite.surface = Target();
  sprite.SetText(L"Hello");
  // The caption is measured when the text is set, before any drawing.
  EXPECT_GT(sprite.captionWidth, 30);
  EXPECT_GT(sprite.captionHeight, 20);
  EXPECT_LT(sprite.captionHeight, 40);
  const float oneLine = sprite.captionHeight;

  // The text position is the caption's top-left corner; the checks allow 2 pixels of spill above
  // and to the right.
  sprite.SetTextPosition(100, 100);
  sprite.DrawText();
  const int w = static_cast<int>(sprite.captionWidth), h = static_cast<int>(sprite.captionHeight);
  EXPECT_GT(LitPixels(100, 100, w, h), 50);
  EXPECT_EQ(LitPixels(0, 0, 800, 98), 0);
  EXPECT_EQ(LitPixels(100 + w + 2, 90, 50, 50), 0);

  sprite.SetText(L"Hello\nHello");
  // Each line adds one line's height.
  EXPECT_FLOAT_EQ(sprite.captionHeight, 2 * oneLine);
  const float regular = sprite.captionWidth;
  sprite.SetFont(24, Sprite::FontStyle::Bold);
  EXPECT_GT(sprite.captionWidth, regular);  // bold is wider
}

TEST_F(SpriteTest, UnknownFontFamilyFallsBackToSansSerif) {
  Sprite unknown, sans;
  // An unknown family must measure exactly like sans-serif, and not as zero width.
  unknown.SetFontFamily(L"No Such Family 123");
  sans.SetFontFamily(L"sans-serif");
  unknown.SetText(L"Velmora 123");
  sans.SetText(L"Velmora 123");
  EXPECT_GT(unknown.captionWidth, 0);
  EXPECT_FLOAT_EQ(unknown.captionWidth, sans.captionWidth);
}

TEST_F(SpriteTest, LabelDrawsBlackOnPaleYellowInABorder) {
  Sprite sprite;
  sprite.surface = Target();
  // A label caption with 20 as its size argument.
  sprite.SetLabel(L"Hi", 20);
  sprite.SetTextPosition(50, 60);
  sprite.DrawTextBackground();
  sprite.DrawText();
  // The box's last column is its left edge plus the rounded caption width minus one.
  const int right = 50 + static_cast<int>(std::round(sprite.captionWidth)) - 1;
  EXPECT_EQ(Pixel(50, 60), kBlack);  // border
  EXPECT_EQ(Pixel(right, 61), kBlack);
  // Inside the one-pixel black border the background is pale yellow.
  EXPECT_EQ(Pixel(51, 61), 0xFFFFFFE1);     // background
  // Border and untouched buffer are both black, so the test tells them apart only by the yellow
  // inside.
  EXPECT_EQ(Pixel(right + 1, 61), kBlack);  // outside, untouched
  EXPECT_EQ(Pixel(49, 61), kBlack);
}

TEST_F(SpriteTest, CentresCaption) {
  Sprite sprite;
  sprite.SetPosition(100, 200);
  sprite.SetSize(60, 40);
  sprite.SetText(L"Hi");
  // The sprite's centre is 100 + 30 = 130, 200 + 20 = 220, and the caption's centre is put there.
  sprite.CenterTextOnSprite();
  EXPECT_FLOAT_EQ(sprite.captionX, 130 - sprite.captionWidth / 2);
  EXPECT_FLOAT_EQ(sprite.captionY, 220 - sprite.captionHeight / 2);
  sprite.CenterTextInWidth(Area::kWidth);
  // Centring in a width measured from x 0 puts the caption's centre at half of it, 400 here.
  EXPECT_FLOAT_EQ(sprite.captionX, 400 - sprite.captionWidth / 2);
}

TEST_F(SpriteTest, ClearDropsFramesAndCaptionState) {
  WriteRedBlue("gfx/pic.png", 4, 4);
  Sprite sprite;
  ASSERT_TRUE(sprite.LoadPicture(L"gfx\\pic.png", Target(), Sprite::Drawing::Transformed, 100));
  sprite.SetText(L"Hi");
  // Looping, hiding at the end and hovered are set so Clear has each to reset.
  sprite.StartAnimation({.loop = true, .hideAtEnd = true});
  sprite.hovered = 1;
  sprite.SetFrameIndex(0);
  sprite.Clear();
  EXPECT_EQ(sprite.FrameCount(), 0);
  EXPECT_TRUE(sprite.frameDurations.empty());
  EXPECT_TRUE(sprite.stopped);
  EXPECT_FALSE(sprite.animating);
  EXPECT_FALSE(sprite.hideAtEnd);
  EXPECT_EQ(sprite.hovered, 0);
  // DrawText after Clear paints nothing, as the caption and its font are gone.
  sprite.DrawText();  // the font went with the caption state
  EXPECT_EQ(LitPixels(0, 0, 100, 100), 0);
}

}  // namespace
