// The ring a keyboard or switch user follows with the eyes, and the tick
// heard at each step the ring takes by itself, on a real scene.
#include "graphics/ScanHighlight.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/FrameGate.h"
#include "screens/ProfileScreenTestBed.h"
#include "screens/SelectGame.h"

namespace {

class ScanHighlightTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  ScanHighlightTest() {
    profile.name = L"Kim";
    for (int g = 1; g <= 9; ++g) {
      for (const char* look : {"a", "b", "c"}) {
        WritePicture(folder, "gfx/menu/game0" + std::to_string(g) + look + ".png", 170, 150, 0, 0,
                     1);
      }
    }
    folder.Write("sfx/scantick.wav");
  }
  // True when the band runs along the left edge of the card, just outside it.
  bool Ringed(CSelectGame& screen, int game) {
    const Sprite& card = screen.Card(game);
    const double out = ScanHighlight::kGap + ScanHighlight::kEdge + ScanHighlight::kWidth / 2;
    return PixelAt(back.Bitmap(), static_cast<int>(card.x - out),
                   static_cast<int>(card.CenterY())) == ScanHighlight::kBand;
  }
  std::vector<int> RingedGames(CSelectGame& screen) {
    screen.DrawFrame();
    std::vector<int> ringed;
    for (int g = 1; g <= 9; ++g) {
      if (Ringed(screen, g)) ringed.push_back(g);
    }
    return ringed;
  }
  long Ticks() {
    const auto played = platform.audio.PathsOf(RecordingAudio::Op::Play);
    return std::count(played.begin(), played.end(), std::wstring(L"sfx\\scantick.wav"));
  }
  void Press(int key) {
    platform.PressKey(key);
    DeliverInput();
  }
};

using Games = std::vector<int>;

TEST_F(ScanHighlightTest, TheRingFollowsTheStepsNeverThePointer) {
  auto screen = Open<CSelectGame>();
  EXPECT_EQ(RingedGames(*screen), Games{}) << "nothing before the first step";
  Press(Key::Space);
  EXPECT_EQ(RingedGames(*screen), Games{1});
  Press(Key::Space);
  EXPECT_EQ(RingedGames(*screen), Games{2});
  const Sprite& other = screen->Card(5);
  platform.MoveMouse(static_cast<int>(other.CenterX()), static_cast<int>(other.CenterY()));
  DeliverInput();
  EXPECT_EQ(RingedGames(*screen), Games{2});
  EXPECT_EQ(Ticks(), 0) << "steps by key make no tick";
}

// Each step by itself moves the ring and is heard once, while sound is on;
// the frame loop sees the change and draws again.
TEST_F(ScanHighlightTest, EveryAutomaticStepMovesTheRingAndTicksWhileSoundIsOn) {
  profile.options.onecontact = 1;
  profile.options.scantime = 2;
  for (const int sound : {1, 0}) {
    profile.options.sound = sound;
    auto screen = Open<CSelectGame>();
    FrameGate gate(back, platform.display);
    EXPECT_TRUE(gate.Changed(*screen));
    const long ticks = Ticks();
    for (int step = 1; step <= 3; ++step) {
      for (int frame = 0; frame < 201; ++frame) {
        platform.clock.Advance(10);
        screen->Update();
      }
      EXPECT_TRUE(gate.Changed(*screen)) << step;
      EXPECT_FALSE(gate.Changed(*screen)) << "a still ring costs nothing";
      EXPECT_EQ(RingedGames(*screen), Games{step});
      EXPECT_EQ(Ticks() - ticks, sound ? step : 0);
    }
  }
}

}  // namespace
