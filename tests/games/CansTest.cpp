#include "games/Cans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"
#include "games/CansFiles.h"
#include "training/GameTestBed.h"

namespace {

using Answer = TraineeBot::Answer;

class CansTest : public testing::Test, protected GameTestBed {
 protected:
  CansTest() { WriteCansFiles(folder); }
  std::unique_ptr<CTrainingGame> Start() { return StartGame(*FindTrainingGame(Scene::Cans)); }
  int PlaysOf(const std::wstring& path) {
    int plays = 0;
    for (const auto& played : platform.audio.PathsOf(RecordingAudio::Op::Play)) {
      plays += played == path;
    }
    return plays;
  }
};

// The cans game's own span rule. Trials as letters: R right, W wrong; after
// each, the span and direction.
TEST_F(CansTest, TheCansTurnBackwardAtSixAndGrowToEight) {
  const struct {
    const char* what;
    TrainingLevel level;
    int saved;
    std::string trials;
    std::vector<int> spans;  // after each trial; negative = backward
  } cases[] = {
      {"span 6 forward turns backward at 3",
       TrainingLevel::Medium,
       7,
       "RRRRRR",
       {6, 6, -3, -3, -3, -4}},
      {"at level 1 backward starts at 2", TrainingLevel::Easy, 7, "RRR", {6, 6, -2}},
      {"backward never turns forward again",
       TrainingLevel::Medium,
       7,
       "RRRWWWW",
       {6, 6, -3, -3, -2, -2, -2}},
      {"at most 8", TrainingLevel::Medium, 9, "RRRRRR", {8, 8, 8, 8, 8, 8}},
  };
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[Scene::Cans] = c.saved;
    profile.savedDirection[Scene::Cans] = 0;
    auto cans = Start();
    EXPECT_EQ(TraineeBot::SpansAfter(*cans, c.trials), c.spans) << c.what;
  }
}

// A right trial that turns the game backward keeps the wrong count: at level
// 3 after a fall to span 6, one wrong and then one right make the turn.
TEST_F(CansTest, TheTurnToBackwardKeepsTheWrongCount) {
  profile.level = TrainingLevel::Hard;
  profile.savedSpan[Scene::Cans] = 8;
  auto cans = Start();
  cans->TrialWrong();
  cans->TrialWrong();
  ASSERT_EQ(cans->Span(), 6);
  cans->TrialWrong();
  cans->TrialRight();
  EXPECT_EQ(cans->Direction(), 1);
  EXPECT_EQ(cans->Span(), 3);
  EXPECT_EQ(cans->WrongStreak(), 1);
  cans->TrialWrong();
  EXPECT_EQ(cans->Span(), 2) << "the second wrong since the last right lowers the span";
}

TEST_F(CansTest, TheDemonstrationLightsTheCansInTimeAfterTheInstruction) {
  folder.Write("speech/english/cans/instructionf.wav", "x");
  platform.audio.lengths[L"speech\\english\\cans\\instructionf.wav"] = 3000;
  auto cans = Start();
  platform.PressKey(Key::Return);
  bot->Frame();
  ASSERT_EQ(cans->Phase(), CTrainingGame::kIntroduce);
  const uint64_t started = platform.clock.now;
  std::vector<uint64_t> lit;  // when each can of the sequence turned to its lit picture
  while (cans->Phase() != CTrainingGame::kRespond && platform.clock.now - started < 20000) {
    bot->Frame();
    const size_t next = lit.size();
    if (next < cans->Sequence().size() && cans->Item(cans->Sequence()[next])->frameIndex == 1) {
      lit.push_back(platform.clock.now - started);
    }
  }
  // 1000 ms, the 3000 ms instruction and 2000 ms; then 1500 ms apart; 1800 ms
  // after the last. Each wait ends on the first 10 ms frame after its deadline.
  ASSERT_EQ(lit.size(), 3u);
  EXPECT_NEAR(static_cast<double>(lit[0]), 6000, 40);
  EXPECT_NEAR(static_cast<double>(lit[1]), 7500, 60);
  EXPECT_NEAR(static_cast<double>(lit[2]), 9000, 80);
  EXPECT_NEAR(static_cast<double>(platform.clock.now - started), 10800, 80);
  EXPECT_EQ(PlaysOf(L"speech\\english\\cans\\instructionf.wav"), 1);
}

// After a verdict the marker points at the can that was due: the one expected
// after a wrong click, or the next one after a time-out; nowhere else.
TEST_F(CansTest, TheShowCorrectMarkerSitsOnTheCanThatWasDue) {
  profile.options.showcorrect = 1;
  constexpr int kMarker = 30;
  constexpr uint32_t kMarkerBlue = 0xFF0000FF;
  WritePicture(folder, "gfx/interface/showcorrect0.png", kMarker, kMarker, 0, 0, 1);
  WritePicture(folder, "gfx/cans/background.png", 800, 600, 1, 1, 1);
  auto cans = Start();

  const struct {
    const char* what;
    int rightCans;
    bool wrongClick;
  } cases[] = {{"the run's first time-out", 0, false},
               {"a wrong click", 0, true},
               {"a time-out after one right can", 1, false}};
  for (const auto& c : cases) {
    bot->RunUntil([&] { return cans->Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return cans->Phase() == CTrainingGame::kRespond; });
    const std::vector<int> sequence = cans->Sequence();
    for (int i = 0; i < c.rightCans; ++i) bot->ClickOn(*cans->Item(sequence[i]));
    if (c.wrongClick) bot->ClickOn(*cans->Item(sequence.back()));
    ASSERT_TRUE(bot->RunUntil([&] { return cans->Phase() == CTrainingGame::kAfterWrong; }))
        << c.what;
    cans->Draw();

    int left = 800, top = 600, right = -1, bottom = -1;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (PixelAt(back.Bitmap(), x, y) != kMarkerBlue) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    const Sprite& due = *cans->Item(sequence[static_cast<size_t>(c.rightCans)]);
    EXPECT_EQ(right - left + 1, kMarker) << c.what << ": one marker";
    EXPECT_EQ(bottom - top + 1, kMarker) << c.what << ": one marker";
    EXPECT_NEAR((left + right + 1) / 2.0, due.CenterX(), 1) << c.what;
    EXPECT_NEAR((top + bottom + 1) / 2.0, due.CenterY(), 1) << c.what;
  }
}

TEST_F(CansTest, FourCansStandOnOneShelfFiveOnTwo) {
  for (int saved : {5, 6}) {
    profile.savedSpan[Scene::Cans] = saved;
    auto cans = Start();
    for (const int item : cans->Sequence()) {
      const float y = cans->Item(item)->y;
      if (cans->Span() == 4) {
        EXPECT_EQ(y, 330 - 90);
      } else {
        EXPECT_TRUE(y == 200 - 90 || y == 400 - 90) << y;
      }
    }
  }
}

}  // namespace
