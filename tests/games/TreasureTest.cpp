#include "games/Treasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "TestPictures.h"
#include "games/SpokenNumberFiles.h"
#include "training/GameTestBed.h"

namespace {

using Answer = TraineeBot::Answer;

constexpr int kChestFrames = 6;
constexpr int kNumberMs = 700;  // each spoken number's length

// The treasure game's own files in a test folder: the chest and the coins.
void WriteTreasureFiles(TestFolder& folder) {
  WriteSpokenNumberFiles(folder, "treasure", "coins.txt");
  for (int frame = 0; frame < kChestFrames; ++frame) {
    WritePicture(folder, "gfx/treasure/chest0" + std::to_string(frame) + ".png", 452, 440, 0.6, 0.3,
                 0.1);
  }
  for (int coin = 1; coin <= 9; ++coin) {
    for (const char* look : {"a", "b"}) {
      WritePicture(folder, "gfx/buttons/coins/" + std::to_string(coin) + look + ".png", 54, 55, 1,
                   0.8, 0);
    }
  }
  folder.Write("speech/english/treasurechest/instructionf.wav", "x");
  folder.Write("speech/english/treasurechest/instructionr.wav", "x");
}

class TreasureTest : public testing::Test, protected GameTestBed {
 protected:
  TreasureTest() {
    WriteTreasureFiles(folder);
    for (int n = 0; n <= 9; ++n) platform.audio.lengths[NumberClip(n)] = kNumberMs;
  }
  std::unique_ptr<CTrainingGame> Start() {
    auto game = StartGame(*FindTrainingGame(Scene::Treasure));
    treasure = &dynamic_cast<const CTreasure&>(game->Board());
    return game;
  }
  // Presses start and waits for the trainee's turn.
  void ToResponse(CTrainingGame& game) {
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kRespond; });
  }
  // Presses the digit keys, each after the click guard has passed.
  void PressDigits(const std::vector<int>& digits) {
    for (const int digit : digits) {
      platform.PressKey('0' + digit);
      for (int i = 0; i < 45; ++i) bot->Frame();
    }
  }
  // The numbers spoken so far, in order.
  std::vector<int> SpokenNumbers() const {
    std::vector<int> spoken;
    for (const auto& call : platform.audio.calls) {
      for (int n = 0; n <= 9; ++n) {
        if (call.op == RecordingAudio::Op::Play && call.path == NumberClip(n)) spoken.push_back(n);
      }
    }
    return spoken;
  }

  const CTreasure* treasure = nullptr;
};

// The level decides the direction over what the last run ended in, and the
// first level starts with six coins while the span allows.
TEST_F(TreasureTest, TheLevelChoosesTheDirectionTheStartSpanAndTheCoins) {
  const struct {
    TrainingLevel level;
    int savedSpan, savedDirection;
    int span, direction, coins, rightsToAdvance;
  } cases[] = {
      {TrainingLevel::Easy, 0, 1, 2, 0, 6, 3}, {TrainingLevel::Medium, 0, 0, 3, 1, 9, 3},
      {TrainingLevel::Hard, 0, 0, 3, 1, 9, 2}, {TrainingLevel::Easy, 7, 0, 6, 0, 6, 3},
      {TrainingLevel::Easy, 8, 0, 7, 0, 9, 3}, {TrainingLevel::Medium, 12, 0, 9, 1, 9, 3},
  };
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[Scene::Treasure] = c.savedSpan;
    profile.savedDirection[Scene::Treasure] = c.savedDirection;
    auto game = Start();
    const std::string what = "level " + std::to_string(static_cast<int>(c.level)) + ", saved " +
                             std::to_string(c.savedSpan);
    EXPECT_EQ(game->Span(), c.span) << what;
    EXPECT_EQ(game->Direction(), c.direction) << what;
    EXPECT_EQ(treasure->KeypadSize(), c.coins) << what;
    EXPECT_EQ(game->RightsToAdvance(), c.rightsToAdvance) << what;
    for (int coin = 1; coin <= 9; ++coin) {
      EXPECT_EQ(treasure->Keypad().Button(coin)->visible, coin <= c.coins) << what;
    }
    for (const int number : game->Sequence()) {
      EXPECT_TRUE(number >= 1 && number <= c.coins) << what << ": number " << number;
    }
  }
}

// At the first level the keypad grows to nine coins with span 7, takes its
// sequences from the table for nine, and stays nine when the span falls.
TEST_F(TreasureTest, TheKeypadGrowsToNineAfterSpanSixAndStaysSo) {
  profile.level = TrainingLevel::Easy;
  profile.savedSpan[Scene::Treasure] = 7;
  auto game = Start();
  ASSERT_EQ(game->Span(), 6);
  for (int i = 0; i < 3; ++i) bot->PlayTrial(Answer::Right);
  EXPECT_EQ(game->Span(), 7);
  EXPECT_EQ(treasure->KeypadSize(), 9);
  EXPECT_TRUE(treasure->Keypad().Button(9)->visible);
  EXPECT_EQ(game->Sequence().size(), 7u);
  bot->PlayTrial(Answer::Wrong);
  bot->PlayTrial(Answer::Wrong);
  EXPECT_EQ(game->Span(), 6);
  EXPECT_EQ(treasure->KeypadSize(), 9);
  EXPECT_EQ(TraineeBot::SpansAfter(*game, "RRRRRRRRRRRR").back(), 9) << "never above nine";
}

// The numbers come after the instruction, 1500 ms apart; the chest opens
// 2000 ms after the last, and only then do the coins show and take clicks.
TEST_F(TreasureTest, TheNumbersAreSpokenInTimeAndTheChestOpensAfterThem) {
  platform.audio.lengths[L"speech\\english\\treasurechest\\instructionr.wav"] = 3000;
  auto game = Start();
  bot->RunUntil([] { return false; }, 100);
  platform.PressKey(Key::Return);
  bot->Frame();
  const uint32_t started = platform.clock.Milliseconds();
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  const uint32_t response = platform.clock.Milliseconds() - started;

  std::vector<uint32_t> said;
  std::vector<int> numbers;
  for (const auto& call : platform.audio.calls) {
    for (int n = 0; n <= 9; ++n) {
      if (call.op == RecordingAudio::Op::Play && call.path == NumberClip(n)) {
        said.push_back(call.at - started);
        numbers.push_back(n);
      }
    }
  }
  // The sequence is reversed for the backward answer.
  std::vector<int> asked = game->Sequence();
  std::reverse(asked.begin(), asked.end());
  EXPECT_EQ(numbers, asked);
  ASSERT_EQ(said.size(), 3u);
  // 1000 ms, the 3000 ms instruction and 2000 ms; each wait ends on the first 10 ms frame after it.
  EXPECT_NEAR(said[0], 6000, 40);
  EXPECT_NEAR(said[1], 7500, 60);
  EXPECT_NEAR(said[2], 9000, 80);
  EXPECT_NEAR(response, 11000, 100);

  EXPECT_EQ(treasure->Chest().frameIndex, 0u) << "still shut when the answer begins";
  EXPECT_FALSE(treasure->CoinsShown());
  bot->RunUntil([&] { return treasure->Chest().IsOnLastFrame(); }, 3000);
  EXPECT_TRUE(treasure->CoinsShown());
}

// The sound option silences the game's effects, never the numbers: without
// them there is nothing to remember.
TEST_F(TreasureTest, TheNumbersAreSpokenWithTheSoundOff) {
  profile.options.sound = 0;
  auto game = Start();
  ToResponse(*game);
  std::vector<int> asked = game->Sequence();
  std::reverse(asked.begin(), asked.end());
  EXPECT_EQ(SpokenNumbers(), asked);
}

// Forward and backward answers by key: right in full, a wrong key in the
// middle, the forward order when backward is asked, and a coin pressed twice.
TEST_F(TreasureTest, KeysAnswerAndAreJudgedForwardAndBackward) {
  const struct {
    const char* what;
    TrainingLevel level;  // Easy answers forward, Medium backward
    // The keys pressed, from the numbers spoken: -1 stands for a number
    // that was not asked next.
    std::vector<int> answer;
    bool right;
  } cases[] = {
      {"forward, all right", TrainingLevel::Easy, {0, 1}, true},
      {"backward, all right", TrainingLevel::Medium, {2, 1, 0}, true},
      {"backward given forward", TrainingLevel::Medium, {0, 1, 2}, false},
      {"a wrong key in the middle", TrainingLevel::Medium, {2, -1, 0}, false},
      {"the same coin twice", TrainingLevel::Medium, {2, 2}, false},
  };
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[Scene::Treasure] = 0;
    profile.statistics = Statistics();
    platform.audio.calls.clear();
    auto game = Start();
    ToResponse(*game);
    const std::vector<int> spoken = SpokenNumbers();
    std::vector<int> keys;
    for (const int index : c.answer) {
      // A number not among the spoken ones is wrong wherever it comes.
      int other = 1;
      while (std::find(spoken.begin(), spoken.end(), other) != spoken.end()) ++other;
      keys.push_back(index < 0 ? other : spoken[static_cast<size_t>(index)]);
    }
    PressDigits(keys);
    const int direction = c.level == TrainingLevel::Easy ? 0 : 1;
    const int span = game->Span(), day = profile.gameDays[Scene::Treasure];
    const int rights =
        profile.statistics.At(direction ? Statistics::kRightBackward : Statistics::kRightForward,
                              day, Scene::Treasure, span);
    const int wrongs =
        profile.statistics.At(direction ? Statistics::kWrongBackward : Statistics::kWrongForward,
                              day, Scene::Treasure, span);
    EXPECT_EQ(rights, c.right ? 1 : 0) << c.what;
    EXPECT_EQ(wrongs, c.right ? 0 : 1) << c.what;
    EXPECT_EQ(game->Phase(), c.right ? CTrainingGame::kRightTrial : CTrainingGame::kAfterWrong)
        << c.what;
  }
}

// A key in any other phase presses no coin; after a right answer the chest
// shuts at once, after a wrong one when the wait after it is over.
TEST_F(TreasureTest, KeysCountOnlyInTheAnswerAndTheChestShutsAfterIt) {
  profile.level = TrainingLevel::Medium;
  auto game = Start();
  PressDigits({1, 2, 3});
  EXPECT_EQ(game->Phase(), CTrainingGame::kWaitForStart);
  const auto plays = platform.audio.PathsOf(RecordingAudio::Op::Play);
  EXPECT_EQ(std::count(plays.begin(), plays.end(), L"sfx\\correct.wav"), 0);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(treasure->Keypad().Button(n)->frameIndex, 0u);

  ToResponse(*game);
  bot->RunUntil([&] { return treasure->Chest().IsOnLastFrame(); }, 3000);
  std::vector<int> answer = game->Sequence();
  for (const int number : answer) bot->ClickOn(*game->Item(number));
  EXPECT_EQ(game->Phase(), CTrainingGame::kRightTrial);
  bot->RunUntil([&] { return treasure->Chest().frameIndex == 0; }, 2500);
  EXPECT_EQ(game->Phase(), CTrainingGame::kRightTrial) << "shut before the praise";

  ToResponse(*game);
  bot->RunUntil([&] { return treasure->Chest().IsOnLastFrame(); }, 3000);
  bot->ClickOn(*game->Item(game->Sequence().back()));
  ASSERT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
  bot->RunUntil([] { return false; }, 1400);
  EXPECT_TRUE(treasure->Chest().IsOnLastFrame()) << "open while the right coin is shown";
  bot->RunUntil([&] { return treasure->Chest().frameIndex == 0; }, 3000);
  EXPECT_NE(game->Phase(), CTrainingGame::kAfterWrong);

  // A quick answer, given while the lid is still opening, shuts it too.
  ToResponse(*game);
  answer = game->Sequence();
  for (const int number : answer) {
    platform.PressKey('0' + number);
    for (int i = 0; i < 41; ++i) bot->Frame();  // just past the click guard
  }
  ASSERT_EQ(game->Phase(), CTrainingGame::kRightTrial);
  ASSERT_FALSE(treasure->Chest().IsOnLastFrame()) << "answered before the lid was open";
  bot->RunUntil([&] { return treasure->Chest().frameIndex == 0 && treasure->Chest().stopped; },
                2000);
  EXPECT_EQ(treasure->Chest().frameIndex, 0u);
  EXPECT_EQ(game->Phase(), CTrainingGame::kRightTrial) << "shut before the praise";
}

// Keyboard and switch users: Space steps the pointer from coin to coin in
// number order, the hand shows which coin it is on, and Enter presses it.
TEST_F(TreasureTest, SpaceStepsThroughTheCoinsAndEnterPressesOne) {
  profile.level = TrainingLevel::Medium;
  auto game = Start();
  ToResponse(*game);
  for (int coin = 1; coin <= 2; ++coin) {
    platform.PressKey(Key::Space);
    bot->Frame();
    const Sprite& on = *treasure->Keypad().Button(coin);
    EXPECT_TRUE(
        on.HitTest(static_cast<float>(platform.pointer.x), static_cast<float>(platform.pointer.y)))
        << "coin " << coin;
    EXPECT_EQ(platform.pointer.cursors.back(), CursorShape::Hand) << "coin " << coin;
  }
  const int due = game->Sequence()[0];
  platform.PressKey(Key::Return);
  bot->Frame();
  EXPECT_EQ(game->Phase(), due == 2 ? CTrainingGame::kRespond : CTrainingGame::kAfterWrong);
}

// A whole run of right, wrong and timed-out trials: the progress, the
// statistics and the trial log are on disk when the game is left.
TEST_F(TreasureTest, AWholeRunLeavesItsProgressAndTrialLog) {
  profile.level = TrainingLevel::Medium;
  auto game = Start();
  EXPECT_EQ(bot->PlayRun({Answer::Right, Answer::Wrong, Answer::TimeOut, Answer::Right}),
            Scene::Menu);
  const int span = game->Span();
  game.reset();

  Profile stored;
  stored.name = L"Kim";
  stored.Load(true, false, true);
  EXPECT_EQ(stored.gameDays[Scene::Treasure], 1);
  EXPECT_EQ(stored.savedSpan[Scene::Treasure], span);
  EXPECT_EQ(stored.savedDirection[Scene::Treasure], 1);
  int rights = 0, wrongs = 0;
  for (int s = 0; s < 10; ++s) {
    rights += stored.statistics.At(Statistics::kRightBackward, 0, Scene::Treasure, s);
    wrongs += stored.statistics.At(Statistics::kWrongBackward, 0, Scene::Treasure, s);
  }
  EXPECT_EQ(rights, 6);
  EXPECT_EQ(wrongs, 2);

  std::ifstream log("data/profiles/Kim.csv", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 9u) << "a header and eight trials";
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find(",treasure,"), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find(",backward,"), std::string::npos) << lines[i];
  }
  EXPECT_NE(lines[2].find(",wrong,"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(",time-out,"), std::string::npos) << lines[3];
}

}  // namespace
