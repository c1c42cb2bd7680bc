#include "screens/Diploma.h"

#include <gtest/gtest.h>

#include "ProfileScreenTestBed.h"
#include "data/TextFileRead.h"

namespace {

// A diploma of the first block: a 424 x 600 picture and three stickers, the
// second one wide.
class DiplomaTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  static constexpr int kWide = 1;

  DiplomaTest() {
    profile.name = L"Kim";
    profile.level = TrainingLevel::Medium;
    profile.coinBalance = 25;
    profile.gameDays[Scene::Cans] = 3;
    for (int kind = 0; kind < 2; ++kind) {
      const std::string folder = "gfx/diploma/" + std::to_string(kind) + "/";
      WritePicture(folder, "background.png", 424, 600, 0.2, 0.8, 0.3);
      WritePicture(folder, "item00.png", 80, 60, 1, 0, 0);
      WritePicture(folder, "item01.png", 300, 100, 0, 0, 1);
      WritePicture(folder, "item02.png", 90, 90, 1, 1, 0);
    }
    WritePicture("gfx/buttons/", "stop.png", 64, 64, 1, 0, 0);
    WritePicture("gfx/diploma/", "bag0.png", 140, 140, 0.8, 0.6, 0.3);
    WritePicture("gfx/diploma/", "coin.png", 44, 44, 1, 0.8, 0);
    for (const char* sound : {"sfx/start.wav", "sfx/wrong.wav", "sfx/coin00.wav"}) {
      folder.Write(sound);
    }
  }
  void WritePicture(const std::string& folderName, const std::string& name, int w, int h, double r,
                    double g, double b) {
    ::WritePicture(folder, folderName + name, w, h, r, g, b);
  }
  void ClickAt(float x, float y) {
    platform.Click(static_cast<int>(x), static_cast<int>(y));
    DeliverInput();
  }
  void ClickCentre(const Sprite& sprite) { ClickAt(sprite.CenterX(), sprite.CenterY()); }
  void Press(int key) {
    platform.PressKey(key);
    DeliverInput();
  }
  // Buys sticker number and puts its centre at (x, y) by two clicks.
  void Buy(CDiploma& diploma, int number, float x, float y) {
    ClickCentre(diploma.StickerSprite(number));
    ASSERT_EQ(diploma.DraggedSticker(), number);
    ClickAt(x, y);
  }
  // The lines up to the first empty one.
  std::vector<std::wstring> DiplomaFileLines(int kind) {
    CTextFileRead file;
    std::vector<std::wstring> lines;
    if (!file.Open(profile.profilesFolder + L"Kim." + std::to_wstring(kind) + L"dp")) return lines;
    std::wstring line;
    while (file.ReadLine(line) && !line.empty()) lines.push_back(line);
    return lines;
  }
  // Frames of 10 ms for ms milliseconds, as the loop runs them.
  void Run(CDiploma& diploma, int ms) {
    for (int elapsed = 0; elapsed < ms; elapsed += 10) {
      platform.clock.Advance(10);
      diploma.Update();
    }
  }
  int Plays(const std::wstring& path) {
    int count = 0;
    for (const std::wstring& played : platform.audio.PathsOf(RecordingAudio::Op::Play)) {
      count += played == path;
    }
    return count;
  }
};

TEST_F(DiplomaTest, ThePriceIsTheLevelsOrHalfTheCoinsWhenTheyWouldNotBuyTwo) {
  const struct {
    TrainingLevel level;
    int coins, price;
  } cases[] = {{TrainingLevel::Medium, 25, 12}, {TrainingLevel::Easy, 1, 1},
               {TrainingLevel::Easy, 0, 1},     {TrainingLevel::Easy, 34, 17},
               {TrainingLevel::Easy, 33, 16},   {TrainingLevel::Medium, 38, 19},
               {TrainingLevel::Hard, 200, 21},  {TrainingLevel::Hard, 41, 20}};
  for (const auto& c : cases) {
    EXPECT_EQ(CDiploma::PriceFor(c.level, c.coins), c.price)
        << static_cast<int>(c.level) << " " << c.coins;
  }
}

TEST_F(DiplomaTest, ThePriceIsFixedWhenTheDiplomaIsSetUp) {
  auto diploma = Open<CDiploma>();
  EXPECT_EQ(diploma->Price(), 12);
  Buy(*diploma, 0, 300, 300);
  EXPECT_TRUE(diploma->IsPlaced(0));
  EXPECT_EQ(profile.coinBalance, 13);
  EXPECT_EQ(diploma->Price(), 12) << "13 coins would make it 6";
  Buy(*diploma, 2, 300, 450);
  EXPECT_EQ(profile.coinBalance, 1);
  EXPECT_EQ(Plays(L"sfx\\coin00.wav"), 2);

  // Too few coins now: the wrong sound, and nothing is picked up.
  ClickCentre(diploma->StickerSprite(kWide));
  EXPECT_EQ(diploma->DraggedSticker(), -1);
  EXPECT_EQ(Plays(L"sfx\\wrong.wav"), 1);
  // A placed sticker still moves, for free.
  ClickCentre(diploma->StickerSprite(0));
  ClickAt(250, 200);
  EXPECT_FLOAT_EQ(diploma->StickerSprite(0).CenterX(), 250);
  EXPECT_EQ(profile.coinBalance, 1);
}

TEST_F(DiplomaTest, EachBlockOfFiveDaysHasItsDiploma) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {10, 1}, {21, 4}, {25, 4}};
  for (const auto& [day, kind] : cases) {
    EXPECT_EQ(CDiploma::KindForDay(day), kind) << day;
  }
  profile.gameDays[Scene::Zoo] = 6;
  EXPECT_EQ(Open<CDiploma>()->DiplomaIndex(), 1);
}

TEST_F(DiplomaTest, TheColumnShowsWideStickersSmallerAndTheDiplomaAtFullSize) {
  auto diploma = Open<CDiploma>();
  const Sprite& background = diploma->Background();
  EXPECT_FLOAT_EQ(background.x, 188);
  const Sprite& wide = diploma->StickerSprite(kWide);
  EXPECT_FLOAT_EQ(wide.width, 150);
  EXPECT_FLOAT_EQ(wide.height, 50);
  EXPECT_FLOAT_EQ(wide.x, background.x + background.width + 5);
  EXPECT_FLOAT_EQ(wide.y, 60 + CDiploma::kColumnGap);
  const Sprite& narrow = diploma->StickerSprite(2);
  EXPECT_FLOAT_EQ(narrow.x, 720 - 45);
  EXPECT_FLOAT_EQ(narrow.y, 60 + 50 + 2 * CDiploma::kColumnGap);

  Buy(*diploma, kWide, 400, 300);
  EXPECT_FLOAT_EQ(wide.width, 300);
  EXPECT_FLOAT_EQ(wide.height, 100);
  EXPECT_FLOAT_EQ(wide.x, 250);
  EXPECT_FLOAT_EQ(narrow.y, 60 + CDiploma::kColumnGap) << "the column closes up";
}

TEST_F(DiplomaTest, ADropOffTheDiplomaReturnsTheStickerUnpaidOrLeavesAPlacedOneWhereItWas) {
  auto diploma = Open<CDiploma>();
  ClickCentre(diploma->StickerSprite(0));
  ClickAt(780, 300);
  EXPECT_FALSE(diploma->IsPlaced(0));
  EXPECT_EQ(diploma->DraggedSticker(), -1);
  EXPECT_EQ(profile.coinBalance, 25);
  EXPECT_FLOAT_EQ(diploma->StickerSprite(0).x, 720 - 40);

  Buy(*diploma, 0, 300, 300);
  ClickCentre(diploma->StickerSprite(0));
  ClickAt(100, 300);
  EXPECT_TRUE(diploma->IsPlaced(0));
  EXPECT_FLOAT_EQ(diploma->StickerSprite(0).CenterX(), 300);
  EXPECT_EQ(profile.coinBalance, 13);
}

// Wherever a child lets go, the sticker lies whole on the diploma.
TEST_F(DiplomaTest, AStickerPutAtTheEdgeStaysWholeOnTheDiploma) {
  auto diploma = Open<CDiploma>();
  Buy(*diploma, 2, 195, 599);
  const Sprite& sticker = diploma->StickerSprite(2);
  EXPECT_FLOAT_EQ(sticker.x, 188);
  EXPECT_FLOAT_EQ(sticker.y, 600 - 90);
}

TEST_F(DiplomaTest, AStickerDraggedWithTheButtonHeldGoesDownWhereItIsLetGo) {
  auto diploma = Open<CDiploma>();
  const Sprite& sticker = diploma->StickerSprite(0);
  const int fromX = static_cast<int>(sticker.CenterX()),
            fromY = static_cast<int>(sticker.CenterY());
  using Type = InputEvent::Type;
  platform.display.events.push_back({Type::MouseDown, fromX, fromY, 0, {}});
  platform.MoveMouse(350, 250);
  platform.display.events.push_back({Type::MouseUp, 350, 250, 0, {}});
  DeliverInput();
  EXPECT_TRUE(diploma->IsPlaced(0));
  EXPECT_FLOAT_EQ(sticker.CenterX(), 350);
  EXPECT_FLOAT_EQ(sticker.CenterY(), 250);
}

// Space walks the stickers the coins buy, Enter picks one up; then Space
// walks it over the diploma row by row, starting over at the top, and Enter
// puts it down.
TEST_F(DiplomaTest, ByKeysAloneAStickerIsBoughtAndPlacedStepByStep) {
  auto diploma = Open<CDiploma>();
  const Sprite& sticker = diploma->StickerSprite(2);  // 90 x 90
  Press(Key::Space);
  Press(Key::Space);
  Press(Key::Space);
  ASSERT_EQ(platform.pointer.warps.back(),
            std::pair(static_cast<int>(sticker.CenterX()), static_cast<int>(sticker.CenterY())));
  Press(Key::Return);
  ASSERT_EQ(diploma->DraggedSticker(), 2);

  // Four places fit in a row of 424 pixels (the fifth would stick out by
  // more than a quarter), six rows in 600.
  platform.pointer.warps.clear();
  for (int step = 0; step < 4 * 6 + 2; ++step) Press(Key::Space);
  const auto& warps = platform.pointer.warps;
  ASSERT_EQ(warps.size(), 26u);
  EXPECT_EQ(warps[0], std::pair(188 + 45, 45));
  EXPECT_EQ(warps[1], std::pair(188 + 135, 45));
  EXPECT_EQ(warps[3], std::pair(188 + 315, 45));
  EXPECT_EQ(warps[4], std::pair(188 + 45, 135));
  EXPECT_EQ(warps[23], std::pair(188 + 315, 495));
  EXPECT_EQ(warps[24], std::pair(188 + 45, 45)) << "below the last row it starts over";
  EXPECT_EQ(warps[25], std::pair(188 + 135, 45));

  Press(Key::Return);
  EXPECT_TRUE(diploma->IsPlaced(2));
  EXPECT_FLOAT_EQ(sticker.CenterX(), 188 + 135);
  EXPECT_FLOAT_EQ(sticker.CenterY(), 45);
  EXPECT_EQ(profile.coinBalance, 13);
}

// With one switch the ring steps by itself; once a sticker is picked up the
// sticker walks over the diploma by itself instead, until the switch puts it down.
TEST_F(DiplomaTest, WithOneSwitchTheCarriedStickerWalksByItself) {
  profile.options.onecontact = 1;
  profile.options.scantime = 1;
  auto diploma = Open<CDiploma>();
  Run(*diploma, 1050);
  Press(Key::Return);
  ASSERT_EQ(diploma->DraggedSticker(), 0);
  platform.pointer.warps.clear();
  Run(*diploma, 2050);
  EXPECT_EQ(platform.pointer.warps,
            (std::vector<std::pair<int, int>>{{188 + 40, 30}, {188 + 120, 30}}));
  Press(Key::Return);
  EXPECT_TRUE(diploma->IsPlaced(0));
  EXPECT_FLOAT_EQ(diploma->StickerSprite(0).CenterX(), 188 + 120);
}

// The window system gives one press for a held key; the diploma repeats a
// held Space itself, so a carried sticker runs along while the key is down.
TEST_F(DiplomaTest, AHeldSpaceKeepsStepping) {
  auto diploma = Open<CDiploma>();
  Press(Key::Space);
  Press(Key::Return);
  ASSERT_EQ(diploma->DraggedSticker(), 0);
  platform.pointer.warps.clear();
  platform.display.events.push_back({InputEvent::Type::KeyDown, 0, 0, Key::Space, {}});
  DeliverInput();
  Run(*diploma, CDiploma::kRepeatDelayMs + 2 * CDiploma::kRepeatMs);
  EXPECT_EQ(platform.pointer.warps.size(), 3u) << "the press and two repeats";
  platform.display.events.push_back({InputEvent::Type::KeyUp, 0, 0, Key::Space, {}});
  DeliverInput();
  Run(*diploma, 1000);
  EXPECT_EQ(platform.pointer.warps.size(), 3u);
}

TEST_F(DiplomaTest, WithoutCoinsForAStickerTheRingHoldsOnlyWhatCanBeUsed) {
  profile.coinBalance = 0;
  profile.options.onecontact = 1;
  profile.options.scantime = 1;
  auto diploma = Open<CDiploma>();
  Run(*diploma, 1100);
  // Only the stop button is left to step to.
  ASSERT_FALSE(platform.pointer.warps.empty());
  for (const auto& warp : platform.pointer.warps) EXPECT_EQ(warp, std::pair(42, 52));
}

TEST_F(DiplomaTest, LeavingStoresTheDiplomaTheCoinsAndTheDayOfTheVisit) {
  {
    auto diploma = Open<CDiploma>();
    Buy(*diploma, 0, 300, 300);
    Buy(*diploma, kWide, 400, 500);
    Press(Key::Escape);
    EXPECT_EQ(diploma->Update(), Scene::Menu);
  }
  EXPECT_EQ(DiplomaFileLines(0),
            (std::vector<std::wstring>{L"0", L"1", L"260", L"270", L"1", L"1", L"250", L"450", L"2",
                                       L"0", L"675", L"0"}));
  Profile stored;
  stored.name = L"Kim";
  stored.Load(true, false, false);
  EXPECT_EQ(stored.coinBalance, 1);
  EXPECT_EQ(stored.lastDiplomaDate, profile.Today());

  auto again = Open<CDiploma>();
  EXPECT_TRUE(again->IsPlaced(0));
  EXPECT_TRUE(again->IsPlaced(kWide));
  EXPECT_FALSE(again->IsPlaced(2));
  EXPECT_FLOAT_EQ(again->StickerSprite(kWide).x, 250);
  EXPECT_FLOAT_EQ(again->StickerSprite(kWide).width, 300);
}

// A hand-edited or damaged file gives what it can: stickers that are not
// there any more are left out, positions far away or not numbers at all
// still put the sticker on the diploma, and the rest is read on.
TEST_F(DiplomaTest, ADamagedDiplomaFileLoadsWhatItCanAndKeepsStickersOnTheDiploma) {
  folder.Write("data/profiles/Kim.0dp",
               "9\r\n1\r\n10\r\n10\r\n"       // no such sticker
               "0\r\n1\r\n-5e9\r\n1e300\r\n"  // far off the screen
               "2\r\n1\r\nnan\r\nbanana\r\n"  // not numbers
               "1\r\n1\r\n");                 // cut short
  auto diploma = Open<CDiploma>();
  const Sprite& background = diploma->Background();
  ASSERT_TRUE(diploma->IsPlaced(0));
  EXPECT_FLOAT_EQ(diploma->StickerSprite(0).x, background.x);
  EXPECT_FLOAT_EQ(diploma->StickerSprite(0).y, 600 - 60);
  ASSERT_TRUE(diploma->IsPlaced(2));
  EXPECT_FLOAT_EQ(diploma->StickerSprite(2).x, background.x) << "\"nan\" reads as 0";
  EXPECT_FLOAT_EQ(diploma->StickerSprite(2).y, 0);
  EXPECT_FALSE(diploma->IsPlaced(kWide));
  diploma->Update();
  diploma->Draw();
}

TEST_F(DiplomaTest, WithoutItsPicturesTheScreenStillLeavesAndWritesNoDiploma) {
  std::filesystem::remove_all(folder.Root() / "gfx/diploma/0");
  folder.Write("data/profiles/Kim.0dp", "0\r\n1\r\n300\r\n300\r\n");
  {
    auto diploma = Open<CDiploma>();
    EXPECT_EQ(diploma->StickerCount(), 0);
    diploma->Update();
    diploma->Draw();
    ClickAt(42, 52);
    EXPECT_EQ(diploma->Update(), Scene::Menu);
  }
  EXPECT_EQ(DiplomaFileLines(0).size(), 4u) << "the stickers of the missing pictures are kept";
}

TEST_F(DiplomaTest, AStickerWhosePictureIsBrokenKeepsItsPlaceInTheFile) {
  folder.Write("gfx/diploma/0/item02.png", "not a picture");
  folder.Write("data/profiles/Kim.0dp", "2\r\n1\r\n300\r\n200\r\n");
  {
    auto diploma = Open<CDiploma>();
    Buy(*diploma, 0, 300, 300);
    diploma->Draw();
  }
  const std::vector<std::wstring> lines = DiplomaFileLines(0);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(std::vector(lines.begin() + 8, lines.end()),
            (std::vector<std::wstring>{L"2", L"1", L"300", L"200"}));
}

TEST_F(DiplomaTest, TheDebugKeysChangeTheCoins) {
  switches.debugMode = true;
  auto diploma = Open<CDiploma>();
  Press(Key::NumpadAdd);
  Press(Key::NumpadAdd);
  Press(Key::NumpadSubtract);
  EXPECT_EQ(profile.coinBalance, 26);
  switches.debugMode = false;
  Press(Key::NumpadAdd);
  EXPECT_EQ(profile.coinBalance, 26);
}

}  // namespace
