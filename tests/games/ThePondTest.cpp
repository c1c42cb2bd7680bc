#include "games/ThePond.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"
#include "training/GameTestBed.h"

namespace {

using Answer = TraineeBot::Answer;

// Fish pictures at the shipped sizes, four frames each, easy and hard, normal
// and lit; the shell's frames and the start button.
void WritePondFiles(TestFolder& folder) {
  constexpr int kSizes[CThePond::kFish][2] = {{215, 160}, {195, 140}, {175, 130}, {160, 115},
                                              {140, 105}, {128, 95},  {115, 85},  {105, 78},
                                              {95, 70},   {87, 62}};
  for (const char* kind : {"easy", "hard"}) {
    for (const char* look : {"normal", "lit"}) {
      for (int fish = 0; fish < CThePond::kFish; ++fish) {
        for (int frame = 0; frame < 4; ++frame) {
          WritePicture(folder,
                       std::string("gfx/thepond/fish/") + kind + "/" + look + "/fish" +
                           std::to_string(fish) + std::to_string(frame) + ".png",
                       kSizes[fish][0], kSizes[fish][1], 0, 0, 1);
        }
      }
    }
  }
  for (int frame = 0; frame < 3; ++frame) {
    WritePicture(folder, "gfx/thepond/shell0" + std::to_string(frame) + ".png", 90, 60, 1, 1, 1);
  }
  WritePicture(folder, "gfx/thepond/bubbles/bubble0.png", 30, 60, 1, 1, 1);
  for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
    WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
  }
}

class ThePondTest : public testing::Test, protected GameTestBed {
 protected:
  ThePondTest() {
    WritePondFiles(folder);
    folder.Write("sfx/correct.wav", "x");
  }
  std::unique_ptr<CTrainingGame> Start() {
    auto game = StartGame(*FindTrainingGame(Scene::ThePond));
    pond = &dynamic_cast<const CThePond&>(game->Board());
    return game;
  }
  int PlaysOf(const std::wstring& path) {
    int plays = 0;
    for (const auto& played : platform.audio.PathsOf(RecordingAudio::Op::Play)) {
      plays += played == path;
    }
    return plays;
  }
  void StartAndWatch(CTrainingGame& game) {
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kRespond; });
  }
  // Test-only access to a fish, to move it over another.
  Sprite& FishOf(CTrainingGame& game, int fish) { return const_cast<Sprite&>(*game.Item(fish)); }

  const CThePond* pond = nullptr;
};

// Level 1 starts with four fish; mastering 4, 6 and 8 brings two more each,
// and falling back takes none away. A whole run through the real scene
// (right, wrong, time-out) never asks for a fish twice or for one that is
// not in the pond. A stored span of 7
// at level 1 starts with eight fish.
TEST_F(ThePondTest, MoreFishJoinAsTheSpanGrowsAndTrialsNeverRepeatAFish) {
  profile.level = TrainingLevel::Easy;
  profile.roundsPerGame = 30;
  auto game = Start();
  ASSERT_EQ(game->Span(), 2);
  std::vector<std::pair<int, int>> spanAndFish;
  // Right until span 10 (three right trials a step), then a wrong one and a time-out.
  const Answer late[] = {Answer::Wrong, Answer::TimeOut, Answer::Right};
  for (int trial = 0; game->Phase() != CTrainingGame::kIntoTheBag; ++trial) {
    if (spanAndFish.empty() || spanAndFish.back() != std::pair(game->Span(), pond->FishShown())) {
      spanAndFish.emplace_back(game->Span(), pond->FishShown());
    }
    std::vector<int> fish = game->Sequence();
    ASSERT_EQ(fish.size(), static_cast<size_t>(game->Span()));
    std::sort(fish.begin(), fish.end());
    EXPECT_EQ(std::adjacent_find(fish.begin(), fish.end()), fish.end()) << "a fish twice";
    EXPECT_LT(fish.back(), pond->FishShown());
    for (int i = 0; i < CThePond::kFish; ++i) {
      EXPECT_EQ(game->Item(i)->visible, i < pond->FishShown()) << "fish " << i;
    }
    bot->PlayTrial(trial < 24 ? Answer::Right : late[trial % 3]);
  }
  const std::vector<std::pair<int, int>> expected = {{2, 4},
                                                     {3, 4},
                                                     {4, 4},
                                                     {5, 6},
                                                     {6, 6},
                                                     {7, 8},
                                                     {8, 8},
                                                     {9, 10},
                                                     {10, 10},
                                                     // two wrong ones lower the span, not the fish
                                                     {9, 10},
                                                     {8, 10}};
  EXPECT_EQ(spanAndFish, expected);
  EXPECT_EQ(bot->PlayRun({Answer::Right}), Scene::Menu);
  EXPECT_EQ(profile.coinBalance, 26);

  game.reset();
  profile.savedSpan[Scene::ThePond] = 8;  // starts at 7
  game = Start();
  EXPECT_EQ(pond->FishShown(), 8);
}

// Mastering span 10 keeps it and swaps every fish to the harder pictures,
// for the rest of the game; seniors have them from the start.
TEST_F(ThePondTest, MasteringTenSwapsToTheHarderFishOnce) {
  profile.savedSpan[Scene::ThePond] = 11;  // starts at 10
  auto game = Start();
  EXPECT_FALSE(pond->HardFish());
  for (int i = 0; i < game->RightsToAdvance() - 1; ++i) game->TrialRight();
  bot->PlayTrial(Answer::Right);
  EXPECT_EQ(game->Span(), 10);
  EXPECT_TRUE(pond->HardFish());
  EXPECT_NE(game->Item(3)->picturePath.find(L"\\hard\\"), std::wstring::npos);
  bot->PlayTrial(Answer::Wrong);
  bot->PlayTrial(Answer::Wrong);
  EXPECT_TRUE(pond->HardFish()) << "kept after the span fell";

  game.reset();
  profile.options.senior = 1;
  game = Start();
  EXPECT_TRUE(pond->HardFish());
  EXPECT_EQ(pond->Shell().FrameCount(), 0);
}

// Fish swim and turn at the banks, keep to the water, and after a right trial
// the trial's fish dart away and wait just outside the pond.
TEST_F(ThePondTest, FishKeepToThePondAndTheRightOnesSwimOff) {
  profile.savedSpan[Scene::ThePond] = 11;  // ten fish
  auto game = Start();
  StartAndWatch(*game);
  for (int second = 0; second < 30; ++second) {
    bot->RunUntil([] { return false; }, 1000);
    for (int i = 0; i < CThePond::kFish; ++i) {
      const Sprite& fish = *game->Item(i);
      EXPECT_GE(fish.x, CThePond::kLeft) << i;
      EXPECT_LE(fish.x + fish.width, CThePond::kRight) << i;
      EXPECT_GE(fish.y + fish.hitY, CThePond::kTop - 1) << i;
      EXPECT_LE(fish.y + fish.hitY + fish.hitHeight, CThePond::kBottom + 1) << i;
    }
  }
  game.reset();
  game = Start();
  StartAndWatch(*game);
  const std::vector<int> sequence = game->Sequence();
  for (const int i : sequence) bot->ClickOn(*game->Item(i));
  ASSERT_EQ(game->Phase(), CTrainingGame::kRightTrial);
  bot->RunUntil([] { return false; }, 2900);
  ASSERT_NE(game->Phase(), CTrainingGame::kWaitForStart) << "still the same trial";
  int away = 0;
  for (const int i : sequence) {
    const Sprite& fish = *game->Item(i);
    away += fish.x + fish.width < 0 || fish.x > 800;
    EXPECT_EQ(fish.velocityX, 0) << "waits outside";
    EXPECT_GT(fish.x + fish.width, -20);
    EXPECT_LT(fish.x, 820);
  }
  EXPECT_EQ(away, static_cast<int>(sequence.size()));
}

// Where the fish that is due and another overlap, a click there is right;
// a fish outside the sequence is wrong; a click where the due fish swam from
// is not that fish.
TEST_F(ThePondTest, ClicksCountTheFishUnderThePointerNow) {
  profile.savedSpan[Scene::ThePond] = 4;  // span 3, six fish
  auto game = Start();
  StartAndWatch(*game);
  size_t pos = 0;
  // The rule matters where a fish that comes first in the pond lies over the
  // due one: fish 0 cannot be due for this, so it is clicked first if it is.
  if (game->Sequence()[0] == 0) bot->ClickOn(*game->Item(game->Sequence()[pos++]));
  const int due = game->Sequence()[pos];
  Sprite& wrongFish = FishOf(*game, due - 1);
  const Sprite& dueFish = *game->Item(due);
  wrongFish.SetPosition(dueFish.x, dueFish.y);
  const int rightBefore = PlaysOf(L"sfx\\correct.wav");
  bot->ClickOn(dueFish);
  EXPECT_EQ(PlaysOf(L"sfx\\correct.wav"), rightBefore + 1) << "the due fish under another is right";
  ASSERT_EQ(game->Phase(), CTrainingGame::kRespond);

  const Sprite& next = *game->Item(game->Sequence()[pos + 1]);
  const int oldX = static_cast<int>(next.x + next.hitX + next.hitWidth / 2);
  const int oldY = static_cast<int>(next.y + next.hitY + next.hitHeight / 2);
  bot->RunUntil([&] { return !next.HitTest(static_cast<float>(oldX), static_cast<float>(oldY)); });
  const int rightsSoFar = PlaysOf(L"sfx\\correct.wav");
  platform.Click(oldX, oldY);
  bot->Frame();
  EXPECT_EQ(PlaysOf(L"sfx\\correct.wav"), rightsSoFar) << "where it was is not the fish";
  EXPECT_NE(game->Phase(), CTrainingGame::kRightTrial);

  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kAfterWrong; });
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kWaitForStart; });
  StartAndWatch(*game);
  int outside = 0;
  while (std::count(game->Sequence().begin(), game->Sequence().end(), outside)) ++outside;
  bot->ClickAwayFrom(*game->Item(outside), *game->Item(game->Sequence()[0]));
  EXPECT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
}

// With the marker on, a wrong answer stops every fish under it; without, they swim on.
TEST_F(ThePondTest, AWrongAnswerStopsTheFishOnlyWhenTheAnswerIsShown) {
  for (const int showcorrect : {0, 1}) {
    profile.options.showcorrect = showcorrect;
    auto game = Start();
    StartAndWatch(*game);
    bot->ClickAwayFrom(*game->Item(game->Sequence().back()), *game->Item(game->Sequence()[0]));
    ASSERT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
    const auto places = [&] {
      std::vector<std::pair<float, float>> at;
      for (int i = 0; i < CThePond::kFish; ++i) at.emplace_back(game->Item(i)->x, game->Item(i)->y);
      return at;
    };
    const auto before = places();
    bot->RunUntil([] { return false; }, 1000);
    EXPECT_EQ(places() == before, showcorrect == 1) << "showcorrect " << showcorrect;
  }
}

// The demonstration lights each fish of the sequence with bubbles at its mouth.
TEST_F(ThePondTest, EachFishShownLightsUpWithBubbles) {
  folder.Write("sfx/thepond/bubbles.wav", "x");
  auto game = Start();
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kWaitForStart; });
  platform.PressKey(Key::Return);
  std::vector<int> lit;
  while (game->Phase() != CTrainingGame::kRespond) {
    bot->Frame();
    for (int i = 0; i < CThePond::kFish; ++i) {
      if (pond->LitFish(i).visible && (lit.empty() || lit.back() != i)) {
        lit.push_back(i);
        const Sprite& fish = *game->Item(i);
        EXPECT_TRUE(pond->Bubbles().visible);
        EXPECT_NEAR(pond->Bubbles().y, fish.y + fish.height / 4, 2);
      }
    }
  }
  EXPECT_EQ(lit, game->Sequence());
  EXPECT_EQ(PlaysOf(L"sfx\\thepond\\bubbles.wav"), game->Span());
}

}  // namespace
