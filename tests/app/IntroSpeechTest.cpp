#include "app/IntroSpeech.h"

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "app/GameBase.h"
#include "app/MainWindow.h"
#include "data/Profile.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

TEST(IntroSpeechTest, ClipPatternNamesTheVisitsLetterUntilTheThirteenthVisit) {
  EXPECT_EQ(IntroSpeech::ClipPattern(Scene::Menu, L"english", 0),
            L"speech\\english\\intro\\menu\\a*.wav");
  EXPECT_EQ(IntroSpeech::ClipPattern(Scene::SelectGame, L"swedish", 12),
            L"speech\\swedish\\intro\\selectgame\\m*.wav");
  EXPECT_EQ(IntroSpeech::ClipPattern(Scene::Menu, L"english", 13), L"");
  EXPECT_EQ(IntroSpeech::ClipPattern(Scene::Stay, L"english", 0), L"");
}

class IntroScene : public CGameBase {
 public:
  using CGameBase::CGameBase;
  int Draw() override { return 1; }
  const IntroSpeech* Speech() const { return introSpeech.get(); }
};

class PlayIntroTest : public testing::Test {
 protected:
  PlayIntroTest() {
    profile.texts.resize(51);
    profile.texts[50] = L"Guest";
    profile.name = L"Guest";
  }
  HeadlessPlatform platform;
  Switches switches;
  MainWindow window{platform.pointer};
  SceneServices services{platform.services, window, switches};
  Profile profile;
};

TEST_F(PlayIntroTest, CountsVisitsAndLoadsThatVisitsClips) {
  TestFolder folder;
  folder.Write("speech/english/intro/menu/a1.wav");
  folder.Write("speech/english/intro/menu/a2.wav");
  folder.Write("speech/english/intro/menu/b1.wav");
  folder.Write("speech/english/intro/menu/m1.wav");

  std::vector<int> clipsPerVisit;
  for (int visit = 0; visit < 15; ++visit) {
    IntroScene scene(services);
    scene.Load(nullptr, nullptr, &profile);
    ASSERT_TRUE(scene.PlayIntro(Scene::Menu));
    clipsPerVisit.push_back(scene.Speech()->Clips().Count());
  }
  EXPECT_EQ(clipsPerVisit, (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(profile.visitCounts[Scene::Menu], 15);  // keeps counting past the last clip set
  EXPECT_EQ(profile.visitCounts[Scene::Cans], 0);
}

TEST_F(PlayIntroTest, OnlyTheGuestProfileWithAValidSceneGetsAnIntro) {
  IntroScene scene(services);
  EXPECT_FALSE(scene.PlayIntro(Scene::Menu));  // not loaded: no profile
  scene.Load(nullptr, nullptr, &profile);
  EXPECT_FALSE(scene.PlayIntro(Scene::Stay));
  EXPECT_FALSE(scene.PlayIntro(-1));
  profile.name = L"Anna";
  EXPECT_FALSE(scene.PlayIntro(Scene::Menu));
  EXPECT_EQ(scene.Speech(), nullptr);
  EXPECT_EQ(profile.visitCounts[Scene::Menu], 0);
}

}  // namespace
