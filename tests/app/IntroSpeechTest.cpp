/*
 * Tests the demo intro speech: the clip pattern chosen from scene, language and visit count, and
 * which scenes and profiles get an intro. Scenes run headless on a recording clock and recording
 * audio. That lets the tests check when clips play, and that destroying a scene stops and closes
 * its clips.
 */
#include "app/IntroSpeech.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SceneTestBed.h"
#include "TestFolder.h"
#include "data/Profile.h"

namespace {

// Visit 0 gives letter a and visit 12 gives m. From visit 13 on, and for Scene::Stay, the pattern
// is empty.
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
  // Exposes the base's introSpeech so the tests can read which clips it loaded.
  const IntroSpeech* Speech() const { return introSpeech.get(); }
};

class PlayIntroTest : public testing::Test, protected SceneTestBed {
 protected:
  PlayIntroTest() {
    folder.Write("data/lang/english.txt", std::string(50, '\n') + "Demo");
    profile.languageTexts.Load();
    // Demo is the only profile name the tests show getting an intro.
    profile.name = L"Demo";
  }
  TestFolder folder;
  Profile profile;
};

TEST_F(PlayIntroTest, CountsVisitsAndLoadsThatVisitsClips) {
  folder.Write("speech/english/intro/menu/a1.wav");
  folder.Write("speech/english/intro/menu/a2.wav");
  folder.Write("speech/english/intro/menu/b1.wav");
  folder.Write("speech/english/intro/menu/m1.wav");

  std::vector<int> clipsPerVisit;
  // Each pass builds a fresh scene, but the visit count lives in the shared SceneVisits and
  // carries across. Visit 0 loads a1 and a2, visit 1 loads b1, and visit 12 loads m1. The other
  // visits find no files.
  for (int visit = 0; visit < 15; ++visit) {
    IntroScene scene(services);
    scene.Load(nullptr, nullptr, &profile);
    ASSERT_TRUE(scene.PlayIntro(Scene::Menu));
    clipsPerVisit.push_back(scene.Speech()->Clips().Count());
  }
  EXPECT_EQ(clipsPerVisit, (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(visits[Scene::Menu], 15);  // keeps counting past the last clip set
  EXPECT_EQ(visits[Scene::Cans], 0);
}

TEST_F(PlayIntroTest, OnlyTheDemoProfileWithAValidSceneGetsAnIntro) {
  IntroScene scene(services);
  EXPECT_FALSE(scene.PlayIntro(Scene::Menu));  // not loaded: no profile
  scene.Load(nullptr, nullptr, &profile);
  EXPECT_FALSE(scene.PlayIntro(Scene::Stay));
  // A negative scene number is refused just like Scene::Stay.
  EXPECT_FALSE(scene.PlayIntro(-1));
  profile.name = L"Anna";
  EXPECT_FALSE(scene.PlayIntro(Scene::Menu));
  EXPECT_EQ(scene.Speech(), nullptr);
  // None of the refused calls created a speech or counted a visit.
  EXPECT_EQ(visits[Scene::Menu], 0);
}

class IntroTickTest : public PlayIntroTest {
 protected:
  using Plays = std::vector<std::pair<std::wstring, uint32_t>>;

  // Runs the scene's frames every 10 ms from the clock's start until until.
  static void RunFrames(CGameBase& scene, HeadlessPlatform& platform, uint64_t until) {
    for (; platform.clock.now < until; platform.clock.Advance(10)) scene.Update();
  }
  Plays Played() const {
    Plays plays;
    for (const RecordingAudio::Call& call : platform.audio.calls) {
      if (call.op == RecordingAudio::Op::Play) plays.emplace_back(call.path, call.at);
    }
    return plays;
  }
  const std::wstring first = L"speech\\english\\intro\\menu\\a1.wav";
  const std::wstring second = L"speech\\english\\intro\\menu\\a2.wav";
};

TEST_F(IntroTickTest, EachClipPlaysOnceASecondAfterThePreviousOneEnded) {
  folder.Write("speech/english/intro/menu/a1.wav");
  folder.Write("speech/english/intro/menu/a2.wav");
  platform.audio.lengths = {{first, 2500}, {second, 700}};
  platform.clock.now = 5000;
  IntroScene scene(services);
  scene.Load(nullptr, nullptr, &profile);
  ASSERT_TRUE(scene.PlayIntro(Scene::Menu));
  RunFrames(scene, platform, 30000);
  // The clock starts at 5000, so the first clip plays a second later, at 6000. It lasts 2500 ms
  // and ends at 8500, and the second clip starts a second after that, at 9500. Neither clip
  // repeats before 30000.
  EXPECT_EQ(Played(), (Plays{{first, 6000}, {second, 9500}}));
}

TEST_F(IntroTickTest, NoClipsNothingPlays) {
  IntroScene scene(services);
  scene.Load(nullptr, nullptr, &profile);
  ASSERT_TRUE(scene.PlayIntro(Scene::Menu));
  RunFrames(scene, platform, 5000);
  // With no clip files the intro still starts, but it makes no audio call of any kind.
  EXPECT_TRUE(platform.audio.calls.empty());
}

TEST_F(IntroTickTest, LeavingTheSceneSilencesTheSpeech) {
  folder.Write("speech/english/intro/menu/a1.wav");
  folder.Write("speech/english/intro/menu/a2.wav");
  {
    IntroScene scene(services);
    scene.Load(nullptr, nullptr, &profile);
    ASSERT_TRUE(scene.PlayIntro(Scene::Menu));
    RunFrames(scene, platform, 1500);
    ASSERT_TRUE(platform.audio.IsPlaying(first));
  }
  // Destroying the scene at the closing brace stops the playing clip and leaves neither clip open,
  // including the one that had not played yet.
  EXPECT_FALSE(platform.audio.IsPlaying(first));
  EXPECT_EQ(platform.audio.OpenCount(first), 0);
  EXPECT_EQ(platform.audio.OpenCount(second), 0);
}

}  // namespace
