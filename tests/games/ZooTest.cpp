#include "games/Zoo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"
#include "training/GameTestBed.h"

namespace {

using Answer = TraineeBot::Answer;

std::wstring Wide(const std::string& text) {
  return std::wstring(text.begin(), text.end());
}

std::wstring CallOf(int animal) {
  return L"sfx\\zoo\\" + Wide(CZoo::kNames[animal]) + L".wav";
}

// What the zoo needs in a test folder: tables whose blocks name every
// animal in turn, four frames of every animal but the snake (which then
// shows nothing and must still take its clicks), calls of different
// lengths, the instruction and the start button.
class ZooTest : public testing::Test, protected GameTestBed {
 protected:
  ZooTest() {
    for (int span = 1; span <= CZoo::kAnimals; ++span) {
      std::string table = "\xEF\xBB\xBF";
      for (int block = 0; block < CZoo::kAnimals; ++block) {
        for (int i = 0; i < span; ++i) {
          table += std::to_string((block + 3 * i) % CZoo::kAnimals) + "\r\n";
        }
      }
      folder.Write("data/pos/zoo/10pos/" + std::to_string(span) + "animals.txt", table);
    }
    for (int k = 0; k < CZoo::kAnimals - 1; ++k) {
      for (int frame = 0; frame < 4; ++frame) {
        WritePicture(folder,
                     std::string("gfx/zoo/animals/") + CZoo::kNames[k] + "0" +
                         std::to_string(frame) + ".png",
                     150, 110, 0, 0.5, 1);
      }
    }
    for (int k = 0; k < CZoo::kAnimals; ++k) {
      folder.Write(std::string("sfx/zoo/") + CZoo::kNames[k] + ".wav");
      platform.audio.lengths[CallOf(k)] = 900 + 100 * k;
    }
    for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
      WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
    }
    folder.Write("speech/english/zoo/instructionf.wav");
    folder.Write("sfx/correct.wav");
  }
  std::unique_ptr<CTrainingGame> Start() { return StartGame(*FindTrainingGame(Scene::Zoo)); }
  static std::vector<int> Shown(const CTrainingGame& game) {
    std::vector<int> shown;
    for (int k = 0; k < CZoo::kAnimals; ++k) {
      if (game.Item(k)->visible) shown.push_back(k);
    }
    return shown;
  }
  // Steps the keyboard ring once round; the animals it passes, in order.
  std::vector<int> StepRing(CTrainingGame& game, size_t steps) {
    std::vector<int> order;
    for (size_t step = 0; step < steps; ++step) {
      platform.PressKey(Key::Space);
      bot->Frame();
      const auto [x, y] = platform.pointer.warps.back();
      order.push_back(game.Board().ItemAt(static_cast<float>(x), static_cast<float>(y)));
    }
    return order;
  }
};

// How many animals are out, and how they bound the span: by level at the
// start (more when a stored span needs them), two more once the span has
// reached all of them and is mastered, the span never above them.
TEST_F(ZooTest, TheAnimalsOutGrowWithTheSpanAndBoundIt) {
  const struct {
    const char* what;
    TrainingLevel level;
    int saved;
    int span, visible;       // at the start
    std::string trials;      // R right, W wrong
    std::vector<int> spans;  // after each trial
    int visibleAfter;
  } cases[] = {
      {"level 1 at span 3: six out",
       TrainingLevel::Easy,
       4,
       3,
       6,
       "RRRRRRRRR",
       {3, 3, 4, 4, 4, 5, 5, 5, 6},
       6},
      {"six mastered at six out: eight, and span 7",
       TrainingLevel::Easy,
       7,
       6,
       6,
       "RRR",
       {6, 6, 7},
       8},
      {"then ten out from span 8",
       TrainingLevel::Easy,
       9,
       8,
       8,
       "RRRRRRRRR",
       {8, 8, 9, 9, 9, 10, 10, 10, 10},
       10},
      {"a fall keeps the animals out", TrainingLevel::Easy, 7, 6, 6, "RRRWW", {6, 6, 7, 7, 6}, 8},
      {"level 2: eight out", TrainingLevel::Medium, 0, 3, 8, "RRR", {3, 3, 4}, 8},
      {"level 3: all ten, always",
       TrainingLevel::Hard,
       0,
       3,
       10,
       "RRRRRRRR",
       {3, 4, 4, 5, 5, 6, 6, 7},
       10},
      {"a stored span of 9 at level 1: span 8 with eight out",
       TrainingLevel::Easy,
       9,
       8,
       8,
       "",
       {},
       8},
      {"a stored span of 11 at level 1: span 10 with ten out",
       TrainingLevel::Easy,
       11,
       10,
       10,
       "RRR",
       {10, 10, 10},
       10},
  };
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[Scene::Zoo] = c.saved;
    auto zoo = Start();
    EXPECT_EQ(zoo->Span(), c.span) << c.what;
    EXPECT_EQ(zoo->Board().VisibleItems(), c.visible) << c.what;
    EXPECT_EQ(Shown(*zoo).size(), static_cast<size_t>(c.visible)) << c.what;
    EXPECT_EQ(TraineeBot::SpansAfter(*zoo, c.trials), c.spans) << c.what;
    EXPECT_EQ(zoo->Board().VisibleItems(), c.visibleAfter) << c.what;
    EXPECT_EQ(zoo->Direction(), 0) << c.what;
  }
}

// Each trial shows its sequence and, at random, enough other animals to make
// the number out; keyboard and switch users step through exactly those, in
// the zoo's order; an animal without its pictures still takes its click.
TEST_F(ZooTest, EachTrialShowsTheSequenceAmongTheOthersOut) {
  profile.level = TrainingLevel::Easy;
  profile.savedSpan[Scene::Zoo] = 4;  // span 3, six out
  auto zoo = Start();
  std::set<int> distractors;
  bool snakeClicked = false;
  for (int trial = 0; trial < 6; ++trial) {
    bot->RunUntil([&] { return zoo->Phase() == CTrainingGame::kWaitForStart; });
    const std::vector<int> shown = Shown(*zoo);
    ASSERT_EQ(shown.size(), 6u);
    const std::vector<int> sequence = zoo->Sequence();
    for (const int k : sequence) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), k), shown.end()) << "animal " << k;
    }
    for (const int k : shown) {
      if (std::find(sequence.begin(), sequence.end(), k) == sequence.end()) distractors.insert(k);
    }
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return zoo->Phase() == CTrainingGame::kRespond; });
    std::vector<int> ring = StepRing(*zoo, shown.size() + 1);
    EXPECT_EQ(ring.back(), ring.front()) << "round once";
    ring.pop_back();
    std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end()), ring.end());
    EXPECT_EQ(ring, shown);
    snakeClicked = snakeClicked || std::count(sequence.begin(), sequence.end(), 9) > 0;
    for (const int k : sequence) bot->ClickOn(*zoo->Item(k));
    EXPECT_EQ(zoo->Phase(), CTrainingGame::kRightTrial) << "trial " << trial;
    EXPECT_EQ(Shown(*zoo), shown) << "right animals stay out";
  }
  EXPECT_GE(distractors.size(), 5u) << "the others out are drawn at random";
  EXPECT_TRUE(snakeClicked);
}

// The animals move one after another, each with its own call, 1400 ms
// apart; the trainee's turn comes the last call's length and 1800 ms later.
TEST_F(ZooTest, EachAnimalMovesWithItsOwnCall) {
  profile.level = TrainingLevel::Hard;
  profile.savedSpan[Scene::Zoo] = 5;  // span 4
  auto zoo = Start();
  const std::vector<int> sequence = zoo->Sequence();
  ASSERT_EQ(sequence.size(), 4u);
  platform.PressKey(Key::Return);
  const size_t before = platform.audio.calls.size();
  std::vector<bool> moved(sequence.size(), false);
  while (zoo->Phase() != CTrainingGame::kRespond) {
    bot->Frame();
    for (size_t i = 0; i < sequence.size(); ++i) {
      moved[i] = moved[i] || zoo->Item(sequence[i])->frameIndex != 0;
    }
  }
  std::vector<std::pair<std::wstring, uint32_t>> calls;
  for (size_t i = before; i < platform.audio.calls.size(); ++i) {
    const auto& call = platform.audio.calls[i];
    if (call.op == RecordingAudio::Op::Play && call.path.rfind(L"sfx\\zoo\\", 0) == 0) {
      calls.emplace_back(call.path, call.at);
    }
  }
  ASSERT_EQ(calls.size(), sequence.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].first, CallOf(sequence[i]));
    if (i > 0) {
      EXPECT_NEAR(calls[i].second - calls[i - 1].second, 1400, 10);
    }
    // The snake has no pictures here.
    if (sequence[i] != 9) {
      EXPECT_TRUE(moved[i]) << "animal " << sequence[i] << " moved";
    }
  }
  EXPECT_NEAR(platform.clock.now - calls.back().second,
              platform.audio.lengths[calls.back().first] + 1800, 20);
}

// Whole runs through the real scene: right, wrong and time-out trials, the
// instruction spoken once (a run saved backward still plays forward), the
// trial log and the progress stored when the run is over.
TEST_F(ZooTest, AWholeRunIsLoggedAndStored) {
  profile.savedDirection[Scene::Zoo] = 1;
  auto zoo = Start();
  EXPECT_EQ(zoo->Direction(), 0);
  EXPECT_EQ(bot->PlayRun({Answer::Right, Answer::Wrong, Answer::TimeOut, Answer::Right}),
            Scene::Menu);
  const auto played = platform.audio.PathsOf(RecordingAudio::Op::Play);
  EXPECT_EQ(std::count(played.begin(), played.end(), L"speech\\english\\zoo\\instructionf.wav"), 1);
  const int span = zoo->Span();
  zoo.reset();
  EXPECT_EQ(profile.savedSpan[Scene::Zoo], span);
  EXPECT_EQ(profile.savedDirection[Scene::Zoo], 0);
  EXPECT_EQ(profile.gameDays[Scene::Zoo], 1);
  EXPECT_EQ(profile.coinBalance, 6);

  std::ifstream file("data/profiles/Kim.csv", std::ios::binary);
  std::string header;
  std::getline(file, header);
  std::vector<std::string> results;
  for (std::string line; std::getline(file, line);) {
    ASSERT_NE(line.find(",zoo,"), std::string::npos) << line;
    for (const char* result : {",right,", ",wrong,", ",time-out,"}) {
      if (line.find(result) != std::string::npos) results.push_back(result);
    }
  }
  EXPECT_EQ(results, (std::vector<std::string>{",right,", ",wrong,", ",time-out,", ",right,",
                                               ",right,", ",right,", ",right,", ",right,"}));
}

// With the bird the surprise enters at the left edge and flies right at 225
// pixels a second, flapping all the way, through the end sound and two
// seconds more; the bee comes from the right.
TEST_F(ZooTest, TheSurpriseFliesAcrossTheZoo) {
  for (const char* kind : {"bird", "bee"}) {
    for (int frame = 0; frame < 4; ++frame) {
      WritePicture(folder,
                   std::string("gfx/zoo/rewards/") + kind + "0" + std::to_string(frame) + ".png",
                   100, 80, 1, 1, 0);
    }
    folder.Write(std::string("sfx/zoo/rewards/") + kind + ".wav");
    platform.audio.lengths[L"sfx\\zoo\\rewards\\" + Wide(kind) + L".wav"] = 1500;
  }
  profile.roundsPerGame = 1;
  std::set<std::string> seen;
  // In the second week a surprise comes three times in four.
  for (int start = 0; start < 60 && seen.size() < 2; ++start) {
    profile.gameDays[Scene::Zoo] = 7;  // each run left counts a day
    auto zoo = Start();
    if (!zoo->SurpriseReward()) continue;
    const Sprite& surprise = zoo->Surprise();
    const bool bird = surprise.x < 0;
    seen.insert(bird ? "bird" : "bee");
    EXPECT_EQ(surprise.x, bird ? -100 : 805);
    EXPECT_EQ(surprise.y, 350);
    bot->PlayTrial(Answer::Wrong);
    ASSERT_EQ(zoo->Phase(), CTrainingGame::kIntoTheBag);
    EXPECT_EQ(surprise.x, bird ? -100 : 805) << "standing still until the end";
    const uint64_t ended = platform.clock.now;
    const float startX = surprise.x;
    bot->RunUntil([&] { return zoo->Phase() == CTrainingGame::kLeave; });
    const double seconds = static_cast<double>(platform.clock.now - ended) / 1000;
    EXPECT_NEAR(seconds, 1.5 + 1 + 2, 0.03);
    EXPECT_NEAR(surprise.x - startX, (bird ? 225 : -225) * seconds, 5);
    EXPECT_TRUE(surprise.visible) << "it loops, flying on";
  }
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
