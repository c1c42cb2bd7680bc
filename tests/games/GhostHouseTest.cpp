#include "games/GhostHouse.h"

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

constexpr int kEntranceFrames = 4;
// The first picture 1000 ms, the others 150 ms; the walk ends on reaching the last.
constexpr uint32_t kEntranceMs = 1000 + 150 * (kEntranceFrames - 2);
const std::wstring kSpooky = L"sfx\\ghosthouse\\spooky00.wav";

// The ghost house's own files in a test folder: the walk up, the house, the
// horrors, the buttons and a spooky sound.
void WriteGhostHouseFiles(TestFolder& folder) {
  WriteSpokenNumberFiles(folder, "ghosthouse", "horrors.txt");
  for (int frame = 0; frame < kEntranceFrames; ++frame) {
    WritePicture(folder, "gfx/ghosthouse/enter/enter0" + std::to_string(frame) + ".png", 800, 600,
                 0, 0, 0.2);
  }
  for (int lit = 0; lit < 2; ++lit) {
    WritePicture(folder, "gfx/ghosthouse/background" + std::to_string(lit) + ".png", 800, 600, 0.2,
                 0.2, lit);
  }
  for (int k = 0; k < CGhostHouse::kHorrors; ++k) {
    const std::string name = (k < 10 ? "horror0" : "horror") + std::to_string(k);
    WritePicture(folder, "gfx/ghosthouse/horrors/" + name + ".png", 80, 80, 0, 1, 0);
  }
  for (int button = 1; button <= 9; ++button) {
    for (const char* look : {"a", "b"}) {
      WritePicture(folder, "gfx/treasure/buttons/button" + std::to_string(button) + look + ".png",
                   80, 80, 1, 0, 1);
    }
  }
  folder.Write("sfx/ghosthouse/spooky00.wav", "x");
  folder.Write("speech/english/ghosthouse/instructionr.wav", "x");
}

class GhostHouseTest : public testing::Test, protected GameTestBed {
 protected:
  GhostHouseTest() {
    WriteGhostHouseFiles(folder);
    profile.options.senior = 1;  // most tests need no walk up to the house
  }
  std::unique_ptr<CTrainingGame> Start() {
    auto game = StartGame(*FindTrainingGame(Scene::GhostHouse));
    house = &dynamic_cast<const CGhostHouse&>(game->Board());
    return game;
  }
  void ToResponse(CTrainingGame& game) {
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kRespond; });
  }
  void PressDigits(const std::vector<int>& digits) {
    for (const int digit : digits) {
      platform.PressKey('0' + digit);
      for (int i = 0; i < 45; ++i) bot->Frame();
    }
  }

  const CGhostHouse* house = nullptr;
};

// The walk up to the house plays first and takes no input; senior trainees
// go without it and may start at once.
TEST_F(GhostHouseTest, TheWalkUpToTheHouseComesFirstButNotForSeniors) {
  for (const int senior : {0, 1}) {
    profile.options.senior = senior;
    auto game = Start();
    EXPECT_EQ(house->Entering(), senior == 0);
    const uint32_t started = platform.clock.Milliseconds();
    platform.PressKey(Key::Return);
    bot->Frame();
    if (senior) {
      EXPECT_EQ(game->Phase(), CTrainingGame::kIntroduce);
      continue;
    }
    EXPECT_EQ(game->Phase(), CTrainingGame::kWaitForStart) << "Enter during the walk does nothing";
    bot->RunUntil([&] { return !house->Entering(); }, 5000);
    EXPECT_NEAR(platform.clock.Milliseconds() - started, kEntranceMs, 40);
    platform.PressKey(Key::Return);
    bot->Frame();
    EXPECT_EQ(game->Phase(), CTrainingGame::kIntroduce);
  }
}

// Whatever was saved and whatever the level, the answer is backward; the
// house is dark for the numbers and lit for the answer.
TEST_F(GhostHouseTest, TheAnswerIsAlwaysBackwardInTheLitHouse) {
  for (const TrainingLevel level : {TrainingLevel::Easy, TrainingLevel::Medium}) {
    profile.level = level;
    profile.savedDirection[Scene::GhostHouse] = 0;
    platform.audio.calls.clear();
    auto game = Start();
    EXPECT_EQ(game->Direction(), 1);
    EXPECT_EQ(house->KeypadSize(), level == TrainingLevel::Easy ? 6 : 9);
    const std::vector<int> numbers = game->Sequence();
    ToResponse(*game);
    std::vector<int> spoken;
    for (const auto& call : platform.audio.calls) {
      for (int n = 1; n <= 9; ++n) {
        if (call.op == RecordingAudio::Op::Play && call.path == NumberClip(n)) spoken.push_back(n);
      }
    }
    EXPECT_EQ(spoken, numbers);
    std::vector<int> reversed(numbers.rbegin(), numbers.rend());
    EXPECT_EQ(game->Sequence(), reversed);
    EXPECT_TRUE(house->Lit());
    const auto opened = platform.audio.PathsOf(RecordingAudio::Op::Open);
    EXPECT_EQ(
        std::count(opened.begin(), opened.end(), L"speech\\english\\ghosthouse\\instructionf.wav"),
        0)
        << "no forward instruction is ever needed";
  }
}

// Each right button opens its window at once; the horrors look out of the
// sequence's windows 850 ms after the last one, with the spooky sound, for
// 2000 ms, and only then comes the praise.
TEST_F(GhostHouseTest, RightButtonsOpenTheirWindowsAndTheHorrorsLookOut) {
  auto game = Start();
  ToResponse(*game);
  const std::vector<int> answer = game->Sequence();
  for (const int number : answer) {
    const Sprite& button = *game->Item(number);
    EXPECT_NEAR(button.CenterX(), house->Horror(house->HorrorBehind(number)).CenterX(), 1);
    EXPECT_NEAR(button.CenterY(), house->Horror(house->HorrorBehind(number)).CenterY(), 1);
  }
  platform.PressKey('0' + answer[0]);
  bot->RunUntil([] { return false; }, 900);
  EXPECT_FALSE(game->Item(answer[0])->visible) << "the window is open";
  for (size_t i = 1; i < answer.size(); ++i) {
    platform.PressKey('0' + answer[i]);
    bot->Frame();
    if (i + 1 < answer.size()) bot->RunUntil([] { return false; }, 450);
  }
  const uint32_t last = platform.clock.Milliseconds();
  ASSERT_EQ(game->Phase(), CTrainingGame::kRightTrial);
  bot->RunUntil([&] { return house->HorrorsShown(); }, 2000);
  EXPECT_NEAR(platform.clock.Milliseconds() - last, 850, 30);
  const auto& calls = platform.audio.calls;
  const auto spooky = std::find_if(calls.begin(), calls.end(), [](const RecordingAudio::Call& c) {
    return c.op == RecordingAudio::Op::Play && c.path == kSpooky;
  });
  ASSERT_NE(spooky, calls.end());
  EXPECT_NEAR(spooky->at - last, 850, 30);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(game->Item(n)->visible);
  bot->RunUntil([&] { return !house->HorrorsShown(); }, 3000);
  EXPECT_NEAR(platform.clock.Milliseconds() - last, 2850, 30);
  bot->Frame();
  EXPECT_EQ(game->Phase(), CTrainingGame::kCoin) << "the praise comes after the horrors";
}

// A key on a window already opened counts for nothing; a wrong key in the
// middle ends the trial, with no horrors.
TEST_F(GhostHouseTest, KeysAreJudgedBackwardAndAnOpenWindowTakesNoKey) {
  const struct {
    const char* what;
    std::vector<int> answer;  // indexes into the answer due; -1 a number not asked
    bool right;
  } cases[] = {
      {"all right", {0, 1, 2}, true},
      {"a key pressed twice", {0, 0, 1, 2}, true},
      {"a wrong key in the middle", {0, -1}, false},
      {"forward instead of backward", {2, 1, 0}, false},
  };
  for (const auto& c : cases) {
    profile.savedSpan[Scene::GhostHouse] = 0;  // span 3 every time
    auto game = Start();
    ToResponse(*game);
    const std::vector<int> due = game->Sequence();
    ASSERT_EQ(due.size(), 3u);
    int other = 1;
    while (std::find(due.begin(), due.end(), other) != due.end()) ++other;
    std::vector<int> keys;
    for (const int index : c.answer) keys.push_back(index < 0 ? other : due[index]);
    PressDigits(keys);
    EXPECT_EQ(game->Phase(), c.right ? CTrainingGame::kRightTrial : CTrainingGame::kAfterWrong)
        << c.what;
    bot->RunUntil([] { return false; }, 1500);
    EXPECT_EQ(house->HorrorsShown(), c.right) << c.what;
  }
}

TEST_F(GhostHouseTest, EveryTrialPutsTheNumbersIntoOtherWindows) {
  auto game = Start();
  std::vector<int> first;
  for (int n = 1; n <= 9; ++n) first.push_back(house->HorrorBehind(n));
  bot->PlayTrial(Answer::Wrong);
  std::vector<int> second;
  for (int n = 1; n <= 9; ++n) second.push_back(house->HorrorBehind(n));
  EXPECT_NE(first, second);
  std::sort(second.begin(), second.end());
  EXPECT_EQ(std::unique(second.begin(), second.end()), second.end()) << "one number a window";
}

// A whole run, with its walk up to the house: the progress, the statistics
// and the trial log are on disk when the game is left.
TEST_F(GhostHouseTest, AWholeRunLeavesItsProgressAndTrialLog) {
  profile.options.senior = 0;
  auto game = Start();
  bot->RunUntil([&] { return !house->Entering(); }, 5000);
  EXPECT_EQ(bot->PlayRun({Answer::Right, Answer::Wrong, Answer::TimeOut, Answer::Right}),
            Scene::Menu);
  game.reset();

  Profile stored;
  stored.name = L"Kim";
  stored.Load(true, false, true);
  EXPECT_EQ(stored.gameDays[Scene::GhostHouse], 1);
  EXPECT_EQ(stored.savedDirection[Scene::GhostHouse], 1);
  int rights = 0, wrongs = 0;
  for (int s = 0; s < 10; ++s) {
    rights += stored.statistics.At(Statistics::kRightBackward, 0, Scene::GhostHouse, s);
    wrongs += stored.statistics.At(Statistics::kWrongBackward, 0, Scene::GhostHouse, s);
  }
  EXPECT_EQ(rights, 6);
  EXPECT_EQ(wrongs, 2);
  std::ifstream log("data/profiles/Kim.csv", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 9u) << "a header and eight trials";
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find(",ghosthouse,"), std::string::npos) << lines[i];
  }
}

}  // namespace
