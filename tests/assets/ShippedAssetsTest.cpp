// The runtime folder the build prepares holds every file the scenes load:
// each scene is loaded there with missing files reported, and nothing may be
// reported.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <stdexcept>

#include <filesystem>

#include "SceneTestBed.h"
#include "data/Profile.h"
#include "data/TextFileRead.h"
#include "games/NumberTest.h"
#include "platform/FileUtil.h"
#include "platform/NativePath.h"
#include "screens/EnterPassword.h"
#include "screens/Login.h"
#include "screens/MainSettingsMenu.h"
#include "screens/NewProfile.h"
#include "screens/SelectGame.h"
#include "screens/Splash.h"
#include "screens/StatScreen.h"
#include "training/GameRegistry.h"
#include "training/TrainingGame.h"

namespace {

namespace fs = std::filesystem;

class ShippedAssetsTest : public testing::Test, protected SceneTestBed {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELMORA_RUNTIME_DIR) / "gfx" / "splash")) {
      GTEST_SKIP() << "the runtime folder's assets are not built here";
    }
    previous_ = fs::current_path();
    fs::current_path(VELMORA_RUNTIME_DIR);
    setenv("VELMORA_REPORT_MISSING", "1", 1);
  }
  void TearDown() override {
    unsetenv("VELMORA_REPORT_MISSING");
    if (!previous_.empty()) fs::current_path(previous_);
  }

 private:
  fs::path previous_;
};

TEST_F(ShippedAssetsTest, EveryLanguageHasAllItsTextsAndItsTitlePicture) {
  CFileUtil languages;
  languages.List(L"data\\lang\\*.txt");
  ASSERT_GE(languages.Count(), 2);
  for (int i = 0; i < languages.Count(); ++i) {
    CTextFileRead file(languages.File(i));
    EXPECT_EQ(file.Encoding(), kEncodingUtf8) << "needs a byte-order mark";
    std::vector<std::wstring> texts;
    std::wstring line;
    while (file.ReadLine(line)) texts.push_back(line);
    ASSERT_EQ(texts.size(), static_cast<size_t>(TextId::Count)) << ToUtf8(languages.File(i));
    const std::wstring& title = texts[static_cast<int>(TextId::TitlePicture)];
    EXPECT_TRUE(CFileUtil::Exists(L"gfx\\splash\\" + title)) << ToUtf8(title);
  }
}

TEST_F(ShippedAssetsTest, TheSplashFindsAllItsFiles) {
  Profile profile;
  testing::internal::CaptureStderr();
  {
    CSplash splash(services);
    splash.Load(back.Graphics(), back.Bitmap(), &profile);
    splash.Draw();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(platform.audio.PathsOf(RecordingAudio::Op::Play),
            std::vector<std::wstring>{L"sfx\\intro\\splash.wav"});
}

// What the scene reports missing while it loads and draws once.
std::string MissingFilesOf(CGameBase&& scene, BackBuffer& back, Profile& profile) {
  testing::internal::CaptureStderr();
  scene.Load(back.Graphics(), back.Bitmap(), &profile);
  scene.Draw();
  return testing::internal::GetCapturedStderr();
}

// A stored profile "Kim" in a temporary profiles folder of its own (so that
// tests running at once never share it), without a picture of its own
// (which is no missing file).
struct TemporaryProfile {
  TemporaryProfile() {
    std::string pattern = (fs::temp_directory_path() / "velmora-assets-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    profile.profilesFolder = FromUtf8(folder.string()) + L"/";
    profile.name = L"Kim";
    profile.Save(true, true, true);
  }
  ~TemporaryProfile() { fs::remove_all(folder); }

  fs::path folder;
  Profile profile;
};

TEST_F(ShippedAssetsTest, TheProfileScreensFindAllTheirFiles) {
  TemporaryProfile kim;
  EXPECT_EQ(MissingFilesOf(CLogin(services), back, kim.profile), "");
  EXPECT_EQ(MissingFilesOf(CEnterPassword(services), back, kim.profile), "");
  EXPECT_EQ(MissingFilesOf(CNewProfile(services), back, kim.profile), "");
}

// With the about box open, a game out of the plan and a step of one-switch
// scanning heard; the statistics too.
TEST_F(ShippedAssetsTest, TheSettingsTheGameSelectionAndTheStatisticsFindAllTheirFiles) {
  TemporaryProfile kim;
  Profile& profile = kim.profile;
  profile.options.onecontact = 1;
  profile.options.scantime = 1;
  profile.options.gameEnabled[Scene::Zoo] = 0;
  testing::internal::CaptureStderr();
  {
    CMainSettingsMenu settings(services);
    settings.Load(back.Graphics(), back.Bitmap(), &profile);
    settings.Draw();
    platform.clock.Advance(1500);
    settings.Update();
    const Sprite& about = settings.ButtonSprite(CMainSettingsMenu::kAbout);
    settings.MouseDown(0, static_cast<int>(about.CenterX()), static_cast<int>(about.CenterY()));
    settings.Draw();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(MissingFilesOf(CSelectGame(services), back, profile), "");
  EXPECT_EQ(MissingFilesOf(CStatScreen(services), back, profile), "");
  const auto played = platform.audio.PathsOf(RecordingAudio::Op::Play);
  EXPECT_EQ(played, (std::vector<std::wstring>{L"sfx\\scantick.wav", L"sfx\\click\\click0.wav"}));
}

TEST_F(ShippedAssetsTest, EveryGameFindsAllItsFilesInEveryLayout) {
  for (const GameEntry& game : TrainingGames()) {
    // With the senior pictures too, and then with the visual cue.
    for (const bool senior : {false, true}) {
      TemporaryProfile kim;
      Profile& profile = kim.profile;
      profile.options.senior = senior;
      profile.options.visual = senior;
      // Late in the plan, so a surprise may close the run.
      profile.gameDays[game.id] = 12;
      for (const int saved : game.layoutSpans) {
        profile.savedSpan[game.id] = saved;
        EXPECT_EQ(MissingFilesOf(CTrainingGame(services, game), back, profile), "")
            << ToUtf8(game.word) << ", saved span " << saved << (senior ? ", senior" : "");
      }
    }
  }
}

// The number test's scene and every one of its fixed sequences.
TEST_F(ShippedAssetsTest, TheNumberTestFindsAllItsFilesAndSequences) {
  TemporaryProfile kim;
  EXPECT_EQ(MissingFilesOf(CNumberTest(services), back, kim.profile), "");
  for (const char* part : {"fw", "bw"}) {
    for (int span = 2; span <= (part[0] == 'f' ? 5 : 6); ++span) {
      for (const char* trial : {"a", "b"}) {
        const std::string file =
            std::string("data/testnumbers/") + part + std::to_string(span - 1) + trial + ".txt";
        CTextFileRead read;
        ASSERT_TRUE(read.Open(FromUtf8(file))) << file;
        std::vector<std::wstring> digits;
        for (std::wstring line; read.ReadLine(line);) {
          if (!line.empty()) digits.push_back(line);
        }
        EXPECT_EQ(digits.size(), static_cast<size_t>(span)) << file;
      }
    }
  }
}

}  // namespace
