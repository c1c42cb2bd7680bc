/*
 * Tests the splash screen and the program's start with it. The splash shows a white 800 by 600
 * background, a blue 300 by 100 title whose file name comes from a language text, and a credit
 * line at the bottom. Its tune is reported as far longer than the eight seconds it lasts.
 * MillisecondsShown runs Update on the fake clock in 10 ms steps until the splash names its
 * successor. Program tests build it with MakeScene or a recording factory, with MakeSplash for the
 * splash.
 */
#include "screens/Splash.h"

#include <gtest/gtest.h>

#include "SceneTestBed.h"
#include "TestFolder.h"
#include "TestPictures.h"
#include "app/Program.h"
#include "data/Profile.h"

namespace {

class SplashTest : public testing::Test, protected SceneTestBed {
 protected:
  SplashTest() {
    WritePicture(folder, "gfx/splash/background.png", 800, 600, 1, 1, 1);
    WritePicture(folder, "gfx/splash/title_test.png", 300, 100, 0, 0, 1);
    folder.Write("sfx/intro/splash.wav");
    // Counting lines from 0, the title file name is text 80, after 80 line ends, and the credit is
    // text 92, after 12 more.
    folder.Write("data/lang/english.txt", std::string(80, '\n') + "title_test.png" +
                                              std::string(12, '\n') + "Made with care");
    // 20000 is well past the 8000 the splash lasts, so a splash that waited for its tune would
    // fail the duration test.
    platform.audio.lengths[L"sfx\\intro\\splash.wav"] = 20000;
  }

  // Loads a splash and runs it frame by frame until it names its successor.
  uint32_t MillisecondsShown(CSplash& splash) {
    const uint64_t start = platform.clock.now;
    while (splash.Update() == Scene::Stay) platform.clock.Advance(10);
    return static_cast<uint32_t>(platform.clock.now - start);
  }

  int DarkPixelsAtTheBottom() {
    int dark = 0;
    // These are the bottom 14 rows, 586 to 599, where the credit is drawn. A pixel counts as dark
    // when its lowest byte, blue in these 0xAARRGGBB values, is below 0x80, so the white
    // background and the blue title never count.
    for (int y = 586; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) dark += (PixelAt(back.Bitmap(), x, y) & 0xFF) < 0x80;
    }
    return dark;
  }

  TestFolder folder;
  Profile profile;
};

TEST_F(SplashTest, TheCreditLineIsTheLanguagesOwn) {
  folder.Write("data/lang/english.txt",
               std::string(80, '\n') + "title_test.png" + std::string(12, '\n') + "\r\nnext line");
  // The texts are loaded after the file is rewritten, so text 92 is the empty line left before
  // "next line".
  profile.languageTexts.Load();
  CSplash splash(services);
  splash.Load(back.Graphics(), back.Bitmap(), &profile);
  splash.Draw();
  EXPECT_EQ(DarkPixelsAtTheBottom(), 0) << "an empty credit line in this language";
}

TEST_F(SplashTest, ShowsBackgroundTitleAndCreditAndPlaysItsTuneOnce) {
  profile.languageTexts.Load();
  CSplash splash(services);
  splash.Load(back.Graphics(), back.Bitmap(), &profile);
  splash.Draw();

  // A background pixel beside the title.
  EXPECT_EQ(PixelAt(back.Bitmap(), 10, 300), 0xFFFFFFFFu);
  // The title is centred at y = 35: 300 wide means x 250 to 549.
  EXPECT_EQ(PixelAt(back.Bitmap(), 250, 35), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(back.Bitmap(), 549, 134), 0xFF0000FFu);
  // x 249 and y 135 fall just outside the title's columns 250 to 549 and rows 35 to 134.
  EXPECT_EQ(PixelAt(back.Bitmap(), 249, 35), 0xFFFFFFFFu);
  EXPECT_EQ(PixelAt(back.Bitmap(), 400, 135), 0xFFFFFFFFu);
  // The credit line sits on the bottom edge, centred.
  EXPECT_GT(DarkPixelsAtTheBottom(), 100);
  // The tune is played just once, though Load and Draw both ran.
  EXPECT_EQ(platform.audio.PathsOf(RecordingAudio::Op::Play),
            std::vector<std::wstring>{L"sfx\\intro\\splash.wav"});
}

TEST_F(SplashTest, LastsEightSecondsWhateverItsTuneAndThenLeadsToLogin) {
  CSplash splash(services);
  splash.Load(back.Graphics(), back.Bitmap(), &profile);
  const uint32_t shown = MillisecondsShown(splash);
  // With 10 ms steps the splash ends within 30 ms after 8000, however long its tune.
  EXPECT_GE(shown, 8000u);
  EXPECT_LE(shown, 8030u);
  // Once over, the splash still names the login.
  EXPECT_EQ(splash.Update(), Scene::Login);
}

TEST_F(SplashTest, MissingPicturesTextsAndSoundLeaveThosePartsEmpty) {
  // With the pictures and sounds removed and no texts loaded, Load, Draw and the eight seconds
  // must still work.
  std::filesystem::remove_all(folder.Root() / "gfx");
  std::filesystem::remove_all(folder.Root() / "sfx");
  CSplash splash(services);
  // No profile texts: the title file is "TEXT ID MISSING", which does not exist.
  splash.Load(back.Graphics(), back.Bitmap(), &profile);
  splash.Draw();
  EXPECT_TRUE(platform.audio.PathsOf(RecordingAudio::Op::Play).empty());
  EXPECT_GE(MillisecondsShown(splash), 8000u);
}

TEST_F(SplashTest, TheProgramOpensWithTheSplashAndPresentsItBeforeTheLoop) {
  // The window is closed before Run, so the loop quits at its first turn.
  Program program(platform.services, switches, MakeScene, MakeSplash);
  platform.CloseWindow();
  EXPECT_EQ(program.Run(), 0);
  // The splash's first frame is presented at start-up, before the loop's quit.
  EXPECT_EQ(platform.display.presentedFrames, 1);
  // The presented frame is the splash's white background.
  EXPECT_EQ(PixelAt(platform.display.window, 10, 300), 0xFFFFFFFFu);
}

TEST_F(SplashTest, TheProgramGoesOnToTheLoginAfterTheSplash) {
  // Stands in for the login and ends the program at once.
  struct EndingScene : CGameBase {
    using CGameBase::CGameBase;
    SceneId Update() override { return Scene::Quit; }
    int Draw() override { return 1; }
  };
  std::vector<SceneId> asked;
  // Records every scene the program asks for, and answers each with a scene that quits at once.
  auto recordOnly = [&asked](SceneId id, const SceneServices& services) {
    asked.push_back(id);
    return std::make_unique<EndingScene>(services);
  };
  Program program(platform.services, switches, recordOnly, MakeSplash);
  EXPECT_EQ(program.Run(), 0);
  // Only the login is asked of the factory, since the splash came from MakeSplash.
  EXPECT_EQ(asked, std::vector<SceneId>{Scene::Login});
  // The fake clock ran the splash's eight seconds before the login and stopped less than 100 ms
  // beyond them.
  EXPECT_GE(platform.clock.now, 8000u);
  EXPECT_LT(platform.clock.now, 8100u);
}

}  // namespace
