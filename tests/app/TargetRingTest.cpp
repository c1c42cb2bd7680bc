#include "app/TargetRing.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "app/GameBase.h"
#include "app/MainWindow.h"
#include "graphics/Sprite.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// A scene that records the clicks it receives.
class ClickRecorder : public CGameBase {
 public:
  using CGameBase::CGameBase;
  int Draw() override { return 1; }
  int MouseDown(int, int x, int y) override {
    clicks.emplace_back(x, y);
    return 1;
  }
  std::vector<std::pair<int, int>> clicks;
};

class TargetRingTest : public testing::Test {
 protected:
  TargetRingTest() {
    // Three targets in a row: 100x50 at x = 0, 200, 400, y = 100.
    for (int i = 0; i < 3; ++i) {
      targets[i].SetPosition(200.0f * i, 100);
      targets[i].SetSize(100, 50);
      ring.Add(&targets[i]);
    }
    ring.SetWindow(&window);
    window.SetScene(&scene);
  }
  std::pair<int, int> LastWarp() const { return platform.pointer.warps.back(); }

  HeadlessPlatform platform;
  Switches switches;
  MainWindow window{platform.pointer, platform.clock};
  SceneVisits visits{};
  ClickRecorder scene{SceneServices{platform.services, window, switches, visits}};
  std::array<Sprite, 3> targets;
  TargetRing ring{platform.clock};
};

TEST_F(TargetRingTest, NextStepsThroughTheCentresAndWraps) {
  const std::pair<int, int> expected[] = {{50, 125}, {250, 125}, {450, 125}, {50, 125}};
  for (const auto& centre : expected) {
    ring.Next();
    EXPECT_EQ(LastWarp(), centre);
  }
  EXPECT_EQ(ring.current, 0);
}

TEST_F(TargetRingTest, AimsAtTopOrBottomEdgeBottomWinning) {
  ring.aimTop = true;
  ring.Select(1, true);
  EXPECT_EQ(LastWarp(), std::make_pair(250, 100));
  ring.aimBottom = true;
  ring.JumpToCurrent();
  EXPECT_EQ(LastWarp(), std::make_pair(250, 149));  // y + height - 1
}

TEST_F(TargetRingTest, SelectIgnoresInvalidIndexesAndJumpsOnlyWhenAsked) {
  ring.Select(3, true);
  ring.Select(-1, true);
  EXPECT_EQ(ring.current, -1);
  ring.Select(2, false);
  EXPECT_EQ(ring.current, 2);
  EXPECT_TRUE(platform.pointer.warps.empty());
}

TEST_F(TargetRingTest, ActivateClicksTheCentreOfTheCurrentTargetAtOnce) {
  ring.Activate();  // current is -1: nothing
  EXPECT_TRUE(scene.clicks.empty());
  ring.aimTop = true;  // aiming moves the pointer, but the click is at the centre
  ring.Select(2, false);
  ring.Activate();
  ASSERT_EQ(scene.clicks.size(), 1u);
  EXPECT_EQ(scene.clicks[0], std::make_pair(450, 125));
}

TEST_F(TargetRingTest, RemoveRestartsAtTheFirstTargetOrForgetsTheCurrent) {
  ring.Select(1, false);
  ring.RemoveCurrent(true);
  EXPECT_EQ(ring.Count(), 2);
  EXPECT_EQ(ring.current, 0);
  EXPECT_EQ(LastWarp(), std::make_pair(50, 125));
  ring.RemoveAt(5, false);  // invalid: nothing
  EXPECT_EQ(ring.Count(), 2);
  ring.RemoveAt(0, false);
  EXPECT_EQ(ring.current, -1);
  ring.Next();
  EXPECT_EQ(LastWarp(), std::make_pair(450, 125));  // the old third target is now the only one
}

TEST_F(TargetRingTest, NextOnAnEmptyRingMovesNothing) {
  TargetRing empty{platform.clock};
  empty.SetWindow(&window);
  empty.Next();
  EXPECT_EQ(empty.current, 0);
  empty.Activate();
  EXPECT_TRUE(platform.pointer.warps.empty());
  EXPECT_TRUE(scene.clicks.empty());
}

TEST_F(TargetRingTest, StepsByItselfEveryIntervalAndStartsOver) {
  platform.clock.now = 5000;
  ring.SetStepInterval(3);
  // Ticked every 10 ms frame, the ring steps once each interval has fully passed.
  std::vector<std::pair<uint64_t, int>> steps;
  for (int frame = 0; frame < 1300; ++frame) {
    platform.clock.Advance(10);
    const int before = ring.current;
    ring.Tick();
    if (ring.current != before) steps.emplace_back(platform.clock.now, ring.current);
  }
  const std::vector<std::pair<uint64_t, int>> expected = {
      {8010, 0}, {11020, 1}, {14030, 2}, {17040, 0}};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(platform.pointer.warps.size(), 4u);
}

// A keyboard or switch user's pointer rides on a moving target, also aimed at
// its edge, until the mouse takes it away; a target no longer current, or
// gone from the ring, takes the pointer nowhere.
TEST_F(TargetRingTest, ThePointerFollowsAMovingTargetUntilTheMouseTakesIt) {
  ring.aimTop = true;
  ring.Select(1, true);
  targets[1].SetPosition(230.4f, 140);
  ring.Follow();
  EXPECT_EQ(LastWarp(), std::make_pair(280, 140));
  const size_t warps = platform.pointer.warps.size();
  targets[1].SetPosition(230.9f, 140);  // the same whole pixel: no warp
  ring.Follow();
  EXPECT_EQ(platform.pointer.warps.size(), warps);
  targets[0].SetPosition(0, 300);  // not the current one
  ring.Follow();
  EXPECT_EQ(platform.pointer.warps.size(), warps);

  platform.pointer.x = 600, platform.pointer.y = 500;  // the mouse moves it away
  targets[1].SetPosition(260, 150);
  ring.Follow();
  EXPECT_EQ(platform.pointer.warps.size(), warps);
  EXPECT_EQ(platform.pointer.x, 600);
  ring.Next();  // a step takes the pointer again
  targets[2].SetPosition(420, 100);
  ring.Follow();
  EXPECT_EQ(LastWarp(), std::make_pair(470, 100));

  ring.Remove(&targets[2]);
  targets[2].SetPosition(500, 100);
  ring.Follow();
  EXPECT_EQ(LastWarp(), std::make_pair(470, 100));
}

TEST_F(TargetRingTest, IntervalZeroNeverSteps) {
  ring.SetStepInterval(0);
  platform.clock.Advance(60000);
  ring.Tick();
  EXPECT_EQ(ring.current, -1);
}

}  // namespace
