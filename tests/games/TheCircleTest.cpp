/*
 * Tests for the circle game. The fixture writes every picture, sound and the instruction the scene
 * loads into the test folder, and gives each animal's call its own length. The tests then drive
 * the game through the bot and the recording platform, reading the clock, the played audio and the
 * pointer warps. They check the demonstration's timing, the keyboard ring, how trials are laid
 * out, the span cap, senior instruments and the stored log. CallsFrom filters the recorded plays
 * from a mark onward, so timings can be measured within one trial.
 */
#include "games/TheCircle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"
#include "training/GameTestBed.h"

namespace {

using Answer = TraineeBot::Answer;

// Each name's two-digit prefix equals its index, so kAnimalNames[k] names the files of animal k.
const char* const kAnimalNames[] = {"00dog",   "01cat", "02cow",   "03rooster", "04duck",
                                    "05sheep", "06pig", "07horse", "08owl",     "09frog"};
const char* const kInstrumentNames[] = {"00violin",  "01cello",   "02bassoon", "03drum",
                                        "04cymbal",  "05marimba", "06bells",   "07harp",
                                        "08trumpet", "09flute"};

// The path of animal k's call, as the game plays it.
std::wstring CallOf(int animal, bool senior = false) {
  // Both lists share one index, so with the senior option animal k of the board plays instrument
  // k.
  const char* name = senior ? kInstrumentNames[animal] : kAnimalNames[animal];
  // Recorded play paths use backslashes, while the fixture writes files with forward slashes; this
  // builds the recorded form.
  return std::wstring(senior ? L"sfx\\thecircle\\instruments\\" : L"sfx\\thecircle\\animals\\") +
         std::wstring(name, name + std::strlen(name)) + L".wav";
}

class TheCircleTest : public testing::Test, protected GameTestBed {
 protected:
  TheCircleTest() {
    for (const char* look : {"ledoff", "ledon"}) {
      WritePicture(folder, std::string("gfx/thecircle/") + look + ".png", 80, 80, 1, 1, 0);
    }
    // Only the animal calls get lengths, from 900 ms for animal 0 up to 1800 ms for animal 9;
    // instrument sounds get none.
    for (int k = 0; k < CTheCircle::kAnimals; ++k) {
      WritePicture(folder, std::string("gfx/thecircle/animals/") + kAnimalNames[k] + ".png", 160,
                   160, 0, 0, 1);
      WritePicture(folder,
                   std::string("gfx/senior/thecircle/instruments/") + kInstrumentNames[k] + ".png",
                   160, 160, 0, 0, 1);
      folder.Write(std::string("sfx/thecircle/animals/") + kAnimalNames[k] + ".wav");
      folder.Write(std::string("sfx/thecircle/instruments/") + kInstrumentNames[k] + ".wav");
      // Calls of different lengths, so a wait that takes the wrong one shows.
      platform.audio.lengths[CallOf(k)] = 900 + 100 * k;
    }
    for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
      WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
    }
    folder.Write("speech/english/thecircle/instructionf.wav");
    // A known instruction length, so the scene's wait on it ends at a fixed time.
    platform.audio.lengths[L"speech\\english\\thecircle\\instructionf.wav"] = 3000;
  }
  std::unique_ptr<CTrainingGame> Start() { return StartGame(*FindTrainingGame(Scene::TheCircle)); }
  static const CTheCircle& Board(const CTrainingGame& game) {
    // The cast holds only for games found under Scene::TheCircle, as Start does.
    return static_cast<const CTheCircle&>(game.Board());
  }
  // The calls played from the given call on, with when they played.
  std::vector<std::pair<std::wstring, uint32_t>> CallsFrom(size_t first) const {
    std::vector<std::pair<std::wstring, uint32_t>> played;
    // Scanning from first leaves out plays before the mark, such as the instruction, and the
    // prefix test drops other games' and shared sounds.
    for (size_t i = first; i < platform.audio.calls.size(); ++i) {
      const auto& call = platform.audio.calls[i];
      if (call.op == RecordingAudio::Op::Play && call.path.find(L"sfx\\thecircle\\") == 0) {
        played.emplace_back(call.path, call.at);
      }
    }
    return played;
  }
};

// Lamps light clockwise from the top, each with its own animal's call, 1700
// ms apart; the response begins the last call's length and 1800 ms after it,
// with the animal asked about in the middle and no call; one click answers.
TEST_F(TheCircleTest, TheLampsCallInTurnThenOneAnimalIsAskedFor) {
  profile.level = TrainingLevel::Medium;
  auto game = Start();
  const CTheCircle& board = Board(*game);
  const std::vector<int> lamps = game->Sequence();
  ASSERT_EQ(lamps.size(), 3u);
  EXPECT_TRUE(std::is_sorted(lamps.begin(), lamps.end())) << "clockwise from the top";
  platform.PressKey(Key::Return);
  // The mark is taken after Return is pressed, so only this trial's demonstration calls are
  // counted.
  const size_t before = platform.audio.calls.size();
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  const auto calls = CallsFrom(before);
  ASSERT_EQ(calls.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(calls[i].first, CallOf(board.AnimalOf(lamps[i])));
  EXPECT_NEAR(calls[1].second - calls[0].second, 1700, 10);
  EXPECT_NEAR(calls[2].second - calls[1].second, 1700, 10);
  // The last call's length comes from the fixture's table; for animal 5 that is 1400 ms, so the
  // response begins 3200 ms after the call started.
  const int lastCall = platform.audio.lengths[calls[2].first];
  EXPECT_NEAR(platform.clock.now - calls[2].second, lastCall + 1800, 20);

  const int question = board.Question();
  EXPECT_NE(std::find(lamps.begin(), lamps.end(), question), lamps.end());
  // Once the demonstration ends, the sequence holds only the lamp asked about.
  EXPECT_EQ(game->Sequence(), std::vector<int>{question});
  EXPECT_EQ(board.AnimalShown(), board.AnimalOf(question));
  EXPECT_EQ(CallsFrom(before).size(), 3u) << "no call as the question appears";

  // One click on the question ends the trial: the streak becomes 1 and that lamp's call plays a
  // fourth time.
  bot->ClickOn(*game->Item(question));
  EXPECT_EQ(game->RightStreak(), 1);
  const auto after = CallsFrom(before);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after.back().first, CallOf(board.AnimalOf(question))) << "a right lamp calls again";
}

// Keyboard and switch users step round every lamp clockwise from the top,
// whichever lamps lit up, trial after trial.
TEST_F(TheCircleTest, KeyboardUsersStepRoundAllEightLamps) {
  profile.level = TrainingLevel::Medium;
  auto game = Start();
  // kLamps + 1 presses make the ring wrap, so a full round ends back on lamp 0; each press is read
  // from the latest pointer warp.
  const auto stepRound = [&] {
    std::vector<int> order;
    for (int step = 0; step <= CTheCircle::kLamps; ++step) {
      platform.PressKey(Key::Space);
      bot->Frame();
      const auto [x, y] = platform.pointer.warps.back();
      order.push_back(game->Board().ItemAt(static_cast<float>(x), static_cast<float>(y)));
    }
    return order;
  };
  const std::vector<int> round = {0, 1, 2, 3, 4, 5, 6, 7, 0};
  // Two trials show the ring does not follow which lamps lit up.
  for (int trial = 0; trial < 2; ++trial) {
    bot->RunUntil([&] { return game->Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
    EXPECT_EQ(stepRound(), round) << "trial " << trial + 1;
    bot->ClickOn(*game->Item(Board(*game).Question()));
  }
}

// Trials as the game lays them out: span lamps in clockwise order, eight
// different animals of the ten under the lamps, and the question an inner
// lamp at least as often as the first or the last.
TEST_F(TheCircleTest, EachTrialHidesEightDifferentAnimalsAndAsksMostlyInside) {
  // A board built on its own, with no scene, lets DrawPlaces and LayOutTrial run thousands of
  // times without frames or audio.
  CTheCircle board;
  for (int span = 2; span <= 8; ++span) {
    int inner = 0;
    // inner counts the trials whose question is neither the first nor the last lamp of the
    // sequence.
    constexpr int kTrials = 2000;
    for (int trial = 0; trial < kTrials; ++trial) {
      const std::vector<int> places = board.DrawPlaces(span, CTheCircle::kLamps);
      std::vector<Sprite*> targets;
      const std::vector<int> sequence = board.LayOutTrial(places, targets);
      ASSERT_EQ(sequence.size(), static_cast<size_t>(span));
      ASSERT_TRUE(std::is_sorted(sequence.begin(), sequence.end()));
      ASSERT_EQ(std::set<int>(sequence.begin(), sequence.end()).size(), sequence.size());
      ASSERT_EQ(targets.size(), 8u) << "every lamp takes clicks";
      std::set<int> animals;
      for (int lamp = 0; lamp < CTheCircle::kLamps; ++lamp) animals.insert(board.AnimalOf(lamp));
      ASSERT_EQ(animals.size(), 8u);
      ASSERT_LT(*animals.rbegin(), CTheCircle::kAnimals);
      const auto at = std::find(sequence.begin(), sequence.end(), board.Question());
      ASSERT_NE(at, sequence.end());
      inner += at != sequence.begin() && at != sequence.end() - 1;
    }
    // Span 2 has no inner lamp, so the bound starts at span 3: at least 1000 of the 2000 trials.
    if (span >= 3) {
      EXPECT_GE(inner, kTrials / 2) << "span " << span;
    }
  }
  // Eight places out of eight lamps leave only one draw, every lamp in clockwise order.
  EXPECT_EQ(board.DrawPlaces(8, CTheCircle::kLamps), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(TheCircleTest, TheSpanGrowsToEightAndTheGameStaysForward) {
  profile.level = TrainingLevel::Hard;
  profile.savedSpan[Scene::TheCircle] = 8;
  // The stored direction is ignored; the game starts forward. A stored span of 8 starts at 7, and
  // rights then stop at 8, the number of lamps.
  profile.savedDirection[Scene::TheCircle] = 1;
  auto game = Start();
  EXPECT_EQ(game->Direction(), 0);
  EXPECT_EQ(TraineeBot::SpansAfter(*game, "RRRRRR"), (std::vector<int>{7, 8, 8, 8, 8, 8}));
}

// With the senior option the lamps hide instruments, with their sounds.
TEST_F(TheCircleTest, SeniorsHearInstruments) {
  // No level is set here; the assertion below relies on the default first game running at span 3.
  profile.options.senior = 1;
  auto game = Start();
  platform.PressKey(Key::Return);
  const size_t before = platform.audio.calls.size();
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  const auto calls = CallsFrom(before);
  ASSERT_EQ(calls.size(), 3u) << "the first game at level 2: span 3";
  for (const auto& [path, at] : calls) {
    EXPECT_EQ(path.rfind(L"sfx\\thecircle\\instruments\\", 0), 0u);
  }
}

// Whole runs through the real scene: right, wrong and time-out trials, the
// instruction spoken once, the trial log and the stored progress.
TEST_F(TheCircleTest, AWholeRunIsLoggedAndStored) {
  auto game = Start();
  // The log below holds eight trials: these four answers, then four rights.
  EXPECT_EQ(bot->PlayRun({Answer::Right, Answer::Wrong, Answer::TimeOut, Answer::Right}),
            Scene::Menu);
  const auto played = platform.audio.PathsOf(RecordingAudio::Op::Play);
  EXPECT_EQ(
      std::count(played.begin(), played.end(), L"speech\\english\\thecircle\\instructionf.wav"), 1);
  const int span = game->Span();
  game.reset();
  EXPECT_EQ(profile.savedSpan[Scene::TheCircle], span);
  EXPECT_EQ(profile.gameDays[Scene::TheCircle], 1);
  EXPECT_EQ(profile.coinBalance, 6);

  // Reads the test bed profile's trial log, skipping its header line.
  std::ifstream file("data/profiles/Kim.csv", std::ios::binary);
  std::string header;
  std::getline(file, header);
  std::vector<std::string> results;
  for (std::string line; std::getline(file, line);) {
    ASSERT_NE(line.find(",thecircle,"), std::string::npos) << line;
    // The commas around each result keep it from matching text inside other fields.
    for (const char* result : {",right,", ",wrong,", ",time-out,"}) {
      if (line.find(result) != std::string::npos) results.push_back(result);
    }
  }
  EXPECT_EQ(results, (std::vector<std::string>{",right,", ",wrong,", ",time-out,", ",right,",
                                               ",right,", ",right,", ",right,", ",right,"}));
}

}  // namespace
