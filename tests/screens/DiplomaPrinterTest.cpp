/*
 * Drives the diploma printer screen through a fake platform. It covers how many of the five sheets
 * are painted for the days reached, zooming one sheet by click or by keys, the click guard,
 * printing and saving without the buttons, and the timed notice after a failed print or save. The
 * fixture writes single-colour pictures and one sticker file into the test folder before any
 * screen opens, so every colour read back traces to one picture. Clicks advance the clock by
 * kClickGuardMs first, so the guard never swallows them unless a test wants it to.
 */
#include "screens/DiplomaPrinter.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ProfileScreenTestBed.h"
#include "graphics/PictureFile.h"
#include "platform/NativePath.h"

namespace {

// All three are opaque ARGB. kBlank matches blank.png's 0xEE in every channel, and kRed matches
// the item00 sticker.
constexpr uint32_t kWhite = 0xFFFFFFFF, kBlank = 0xFFEEEEEE, kRed = 0xFFFF0000;

// Green diplomas with one red sticker on the first, and grey blank sheets.
class DiplomaPrinterTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  DiplomaPrinterTest() {
    profile.name = L"Kim";
    for (int kind = 0; kind < 5; ++kind) {
      const std::string folder = "gfx/diploma/" + std::to_string(kind) + "/";
      // Every kind gets a green 424 x 600 background and a red 100 x 100 sticker.
      WritePicture(folder + "background.png", 424, 600, 0, 1, 0);
      WritePicture(folder + "item00.png", 100, 100, 1, 0, 0);
    }
    WritePicture("gfx/diploma/blank.png", 424, 600, 0xEE / 255.0, 0xEE / 255.0, 0xEE / 255.0);
    WritePicture("gfx/buttons/stop.png", 64, 64, 0, 0, 1);
    WritePicture("gfx/buttons/print.png", 64, 64, 0, 0, 1);
    WritePicture("gfx/buttons/save.png", 64, 64, 0, 0, 1);
    folder.Write("sfx/click.wav");
    // The sticker of the first diploma, its top-left at (288, 300) on screen:
    // (100, 300) on the sheet.
    folder.Write("data/profiles/Kim.0dp", "0\r\n1\r\n288\r\n300\r\n");
  }
  void WritePicture(const std::string& path, int w, int h, double r, double g, double b) {
    ::WritePicture(folder, path, w, h, r, g, b);
  }
  void ClickCentre(const Sprite& sprite) {
    // Advancing the full guard time first lets each ClickCentre count, however soon it follows the
    // last one.
    platform.clock.Advance(CDiplomaPrinter::kClickGuardMs);
    platform.Click(static_cast<int>(sprite.CenterX()), static_cast<int>(sprite.CenterY()));
    DeliverInput();
  }
  // The colour in the middle of sheet i's picture and where its sticker is,
  // as drawn on the screen now.
  uint32_t Drawn(const Sprite& sheet, float sheetX, float sheetY) {
    // The scale is the drawn width over the picture's 424 pixels. Shown large it is 1; in the
    // overview, sheetX 150 at scale 0.45 lands 67.5 pixels right of sheet.x.
    const float scale = sheet.width / 424;
    return PixelAt(back.Bitmap(), static_cast<int>(sheet.x + sheetX * scale),
                   static_cast<int>(sheet.y + sheetY * scale));
  }
};

TEST_F(DiplomaPrinterTest, TheDiplomasReachedArePaintedAndTheOthersStayBlank) {
  const struct {
    int dayReached;
    int painted;
  } cases[] = {{0, 1}, {4, 1}, {5, 2}, {10, 3}, {25, 5}};
  for (const auto& c : cases) {
    profile.gameDays[Scene::Cans] = c.dayReached;
    auto printer = Open<CDiplomaPrinter>();
    printer->Draw();
    for (int i = 0; i < 5; ++i) {
      const Sprite& sheet = printer->Sheet(i);
      EXPECT_EQ(Drawn(sheet, 20, 20), i < c.painted ? 0xFF00FF00 : kBlank)
          << c.dayReached << " sheet " << i;
    }
    // Sheet point (150, 350) lies inside the sticker, which covers (100, 300) to (200, 400) on the
    // sheet.
    EXPECT_EQ(Drawn(printer->Sheet(0), 150, 350), kRed) << "the sticker of the first diploma";
    if (c.painted > 1) {
      EXPECT_EQ(Drawn(printer->Sheet(1), 150, 350), 0xFF00FF00u) << "no stickers there";
    }
  }
}

TEST_F(DiplomaPrinterTest, ASheetClickedIsShownLargeUntilItOrStopIsClicked) {
  profile.gameDays[Scene::Cans] = 7;
  auto printer = Open<CDiplomaPrinter>();
  const Sprite& second = printer->Sheet(1);
  // Overview layout: the sheets start at x 195, are scaled by 0.45, and have 20-pixel gaps. The
  // second sheet sits at 195 + 190.8 + 20, and the third starts a new row at 20 + 270 + 20.
  EXPECT_FLOAT_EQ(second.x, 195 + 424 * 0.45f + 20);
  EXPECT_FLOAT_EQ(printer->Sheet(2).y, 20 + 600 * 0.45f + 20);
  ClickCentre(second);
  ASSERT_TRUE(printer->Zoomed());
  // Shown large, the sheet is full size and centred: (800 - 424) / 2 = 188.
  EXPECT_FLOAT_EQ(second.x, 188);
  EXPECT_FLOAT_EQ(second.width, 424);
  EXPECT_FALSE(printer->Sheet(0).visible);
  ClickCentre(second);
  EXPECT_FALSE(printer->Zoomed());
  EXPECT_TRUE(printer->Sheet(0).visible);

  // With a sheet shown large, the first Stop click only shrinks it back and Update stays. The
  // second Stop click leaves for Settings.
  ClickCentre(printer->Sheet(0));
  ClickCentre(printer->StopButton());
  EXPECT_FALSE(printer->Zoomed());
  EXPECT_EQ(printer->Update(), Scene::Stay);
  ClickCentre(printer->StopButton());
  EXPECT_EQ(printer->Update(), Scene::Settings);
}

TEST_F(DiplomaPrinterTest, AClickSoonAfterTheLastIsIgnored) {
  auto printer = Open<CDiplomaPrinter>();
  ClickCentre(printer->Sheet(0));
  const Sprite& sheet = printer->Sheet(0);
  // One millisecond short of the guard, the second click is ignored, so the sheet stays large.
  platform.clock.Advance(CDiplomaPrinter::kClickGuardMs - 1);
  platform.Click(static_cast<int>(sheet.CenterX()), static_cast<int>(sheet.CenterY()));
  DeliverInput();
  EXPECT_TRUE(printer->Zoomed());
}

// What goes on paper is the screen without its buttons: the overview, or the
// one sheet shown large.
TEST_F(DiplomaPrinterTest, PrintingPutsTheScreenWithoutButtonsOnThePage) {
  auto printer = Open<CDiplomaPrinter>();
  ClickCentre(printer->PrintButton());
  ClickCentre(printer->Sheet(0));
  ClickCentre(printer->PrintButton());
  // One page for the overview and one for the large sheet, both named after the profile.
  ASSERT_EQ(platform.printer.pages.size(), 2u);
  for (const RecordingPrinter::Page& page : platform.printer.pages) {
    EXPECT_EQ(page.documentName, L"Kim");
    ASSERT_EQ(page.width, 800);
    EXPECT_EQ(page.Pixel(42, 52), kWhite) << "no stop button";
    EXPECT_EQ(page.Pixel(42, 150), kWhite) << "no print button";
  }
  const Sprite& sheet = printer->Sheet(0);
  const RecordingPrinter::Page& overview = platform.printer.pages[0];
  // No days are set here, so only the first sheet is painted.
  EXPECT_EQ(overview.Pixel(195 + 10, 20 + 10), 0xFF00FF00u);
  EXPECT_EQ(overview.Pixel(600, 450), kBlank) << "the blank sheets";
  const RecordingPrinter::Page& zoomed = platform.printer.pages[1];
  // At scale 1 the sticker sits at (288, 300) on the page, so (338, 350) is inside it.
  EXPECT_EQ(zoomed.Pixel(188 + 150, 350), kRed);
  EXPECT_EQ(zoomed.Pixel(188 + 20, 20), 0xFF00FF00u);
  EXPECT_EQ(zoomed.Pixel(700, 300), kWhite);
  EXPECT_TRUE(sheet.visible);
}

TEST_F(DiplomaPrinterTest, APrintThatDidNotWorkIsToldForAWhile) {
  auto printer = Open<CDiplomaPrinter>();
  // Without a default printer the print fails. The notice then stays until kNoticeMs has passed,
  // and a later print that works shows none and adds the only page.
  platform.printer.hasDefaultPrinter = false;
  ClickCentre(printer->PrintButton());
  printer->Update();
  EXPECT_TRUE(printer->NoticeShown());
  platform.clock.Advance(CDiplomaPrinter::kNoticeMs + 1);
  printer->Update();
  EXPECT_FALSE(printer->NoticeShown());
  platform.printer.hasDefaultPrinter = true;
  ClickCentre(printer->PrintButton());
  printer->Update();
  EXPECT_FALSE(printer->NoticeShown());
  EXPECT_EQ(platform.printer.pages.size(), 1u);
}

// A folder nobody can write in, whoever runs the test: it lies under a file.
TEST_F(DiplomaPrinterTest, ASaveThatDidNotWorkIsToldForAWhile) {
  auto printer = Open<CDiplomaPrinter>();
  folder.Write("not-a-folder");
  // The dialog answers are used in order, one for each Save click.
  platform.dialogs.fileAnswers = {folder.Root() / "not-a-folder" / "kim.png",
                                  folder.Root() / "kim.png"};
  ClickCentre(printer->SaveButton());
  printer->Update();
  EXPECT_TRUE(printer->NoticeShown());
  ClickCentre(printer->SaveButton());
  printer->Update();
  EXPECT_FALSE(printer->NoticeShown()) << "the next save worked";
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.Root() / "kim.png"));
}

TEST_F(DiplomaPrinterTest, SavingWritesThePictureInTheFormatItsNameAsksFor) {
  auto printer = Open<CDiplomaPrinter>();
  const std::filesystem::path out = folder.Root() / "out";
  std::filesystem::create_directories(out);
  // A name without an extension gets BMP, the same as the suggested "Kim.bmp".
  for (const char* name : {"kim.bmp", "kim.png", "kim.pdf", "kim"}) {
    platform.dialogs.fileAnswers.push_back(out / name);
    ClickCentre(printer->SaveButton());
  }
  // An empty answer, a cancelled dialog, still counts as a request but writes nothing.
  platform.dialogs.fileAnswers.push_back(std::nullopt);
  ClickCentre(printer->SaveButton());
  ASSERT_EQ(platform.dialogs.fileRequests.size(), 5u);
  EXPECT_TRUE(platform.dialogs.fileRequests[0].save);
  EXPECT_EQ(platform.dialogs.fileRequests[0].suggestedName, L"Kim.bmp");

  // Reads the first four bytes. The PNG signature has "PNG" at offset 1.
  const auto start = [&out](const char* name) {
    std::ifstream file(out / name, std::ios::binary);
    std::string head(4, '\0');
    file.read(head.data(), 4);
    return head;
  };
  EXPECT_EQ(start("kim.bmp").substr(0, 2), "BM");
  EXPECT_EQ(start("kim.png").substr(1, 3), "PNG");
  EXPECT_EQ(start("kim.pdf"), "%PDF");
  EXPECT_EQ(start("kim").substr(0, 2), "BM");
  auto saved = PictureFile::Load(FromUtf8((out / "kim.png").string()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(PixelAt(saved.get(), 42, 52), kWhite) << "saved without the buttons";
  EXPECT_EQ(PixelAt(saved.get(), 195 + 10, 30), 0xFF00FF00u);
}

TEST_F(DiplomaPrinterTest, KeysStepThroughButtonsAndSheetsAndEscapeLeaves) {
  auto printer = Open<CDiplomaPrinter>();
  // Four Space presses move to the fourth place, which is the first sheet. Return after the guard
  // shows that sheet large, and Escape leaves for Settings.
  for (int step = 0; step < 4; ++step) {
    platform.PressKey(Key::Space);
  }
  platform.clock.Advance(CDiplomaPrinter::kClickGuardMs);
  platform.PressKey(Key::Return);
  DeliverInput();
  EXPECT_TRUE(printer->Zoomed()) << "the fourth place is the first sheet";
  platform.PressKey(Key::Escape);
  DeliverInput();
  EXPECT_EQ(printer->Update(), Scene::Settings);
}

}  // namespace
