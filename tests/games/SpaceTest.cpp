#include "games/Space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"
#include "training/GameTestBed.h"

namespace {

using Answer = TraineeBot::Answer;

// The space game's files in a test folder: a few blocks per span of each
// layout (six saucers up to span 6, ten up to 10), a plain and a lit picture
// for each view, the start button and the saucer's sound.
void WriteSpaceFiles(TestFolder& folder) {
  for (const int saucers : {6, 10}) {
    for (int span = 2; span <= saucers; ++span) {
      std::string table = "\xEF\xBB\xBF";
      for (int block = 0; block < 3; ++block) {
        for (int i = 0; i < span; ++i) table += std::to_string((i + block) % saucers) + "\r\n";
      }
      folder.Write(
          "data/pos/space/" + std::to_string(saucers) + "pos/" + std::to_string(span) + "ufos.txt",
          table);
    }
  }
  for (const char* view : {"ufoleft", "ufobottom", "uforight", "ufoup", "ufodown"}) {
    WritePicture(folder, std::string("gfx/space/") + view + "00.png", 150, 150, 0, 0, 1);
    WritePicture(folder, std::string("gfx/space/") + view + "01.png", 150, 150, 1, 1, 0);
  }
  for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
    WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
  }
  folder.Write("sfx/space/ufo.wav");
  folder.Write("sfx/correct.wav");
}

class SpaceTest : public testing::Test, protected GameTestBed {
 protected:
  SpaceTest() {
    WriteSpaceFiles(folder);
    platform.audio.lengths[L"speech\\english\\space\\instructionf.wav"] = 3000;
    folder.Write("speech/english/space/instructionf.wav");
  }
  std::unique_ptr<CTrainingGame> Start() { return StartGame(*FindTrainingGame(Scene::Space)); }
  static const CSpace& Board(const CTrainingGame& game) {
    return static_cast<const CSpace&>(game.Board());
  }
  // The saucers out on screen, by number.
  static std::vector<int> Shown(const CTrainingGame& game) {
    std::vector<int> shown;
    for (int i = 0; i < CSpace::kSaucers; ++i) {
      if (game.Item(i)->visible) shown.push_back(i);
    }
    return shown;
  }
  // The saucers the keyboard ring steps to in the next response, in order.
  std::vector<int> RingOrder(CTrainingGame& game) {
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kRespond; });
    return StepRing(game);
  }
  // Steps the ring once round the saucers out and once more; where it went.
  std::vector<int> StepRing(CTrainingGame& game) {
    std::vector<int> order;
    for (size_t step = 0; step <= Shown(game).size(); ++step) {
      platform.PressKey(Key::Space);
      bot->Frame();
      if (platform.pointer.warps.empty()) break;
      const auto [x, y] = platform.pointer.warps.back();
      order.push_back(game.Board().ItemAt(static_cast<float>(x), static_cast<float>(y)));
    }
    return order;
  }
  int PlaysOf(const std::wstring& path) const {
    const auto played = platform.audio.PathsOf(RecordingAudio::Op::Play);
    return static_cast<int>(std::count(played.begin(), played.end(), path));
  }
};

const std::vector<int> kMiddle = {0, 1, 2, 3, 4, 5};
const std::vector<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// At the easiest level only the middle rows are out until the span passes
// six; from then on all ten stay out, also when the span falls again.
TEST_F(SpaceTest, TheEasiestLevelShowsSixSaucersUntilTheSpanPassesSix) {
  const struct {
    const char* what;
    TrainingLevel level;
    int saved;
    std::vector<int> shown;
  } starts[] = {{"level 1, first game", TrainingLevel::Easy, 0, kMiddle},
                {"level 1 at span 6", TrainingLevel::Easy, 7, kMiddle},
                {"level 1, a stored span of 8", TrainingLevel::Easy, 8, kAll},
                {"level 2, first game", TrainingLevel::Medium, 0, kAll},
                {"level 3, first game", TrainingLevel::Hard, 0, kAll}};
  for (const auto& c : starts) {
    profile.level = c.level;
    profile.savedSpan[Scene::Space] = c.saved;
    auto space = Start();
    EXPECT_EQ(Shown(*space), c.shown) << c.what;
    for (const int saucer : space->Sequence()) {
      EXPECT_LT(saucer, static_cast<int>(c.shown.size())) << c.what << ": a saucer not out";
    }
  }

  // Played through: three rights at span 6 make 7 and bring out all ten.
  profile.level = TrainingLevel::Easy;
  profile.savedSpan[Scene::Space] = 7;
  profile.roundsPerGame = 12;
  auto space = Start();
  for (int trial = 0; trial < 3; ++trial) bot->PlayTrial(Answer::Right);
  EXPECT_EQ(space->Span(), 7);
  EXPECT_EQ(Shown(*space), kAll);
  EXPECT_EQ(Board(*space).VisibleSaucers(), 10);
  for (int trial = 0; trial < 2; ++trial) bot->PlayTrial(Answer::Wrong);
  EXPECT_EQ(space->Span(), 6);
  EXPECT_EQ(Shown(*space), kAll) << "a fall keeps all ten out";
}

TEST_F(SpaceTest, TheSpanGrowsToTenAndTheGameStaysForward) {
  profile.level = TrainingLevel::Hard;
  profile.savedSpan[Scene::Space] = 10;
  auto space = Start();
  EXPECT_EQ(TraineeBot::SpansAfter(*space, "RRRRRR"), (std::vector<int>{9, 10, 10, 10, 10, 10}));
  profile.savedSpan[Scene::Space] = 40;
  EXPECT_EQ(Start()->Span(), 10) << "a hand-edited span";
}

TEST_F(SpaceTest, KeyboardAndSwitchUsersStepThroughTheSaucersFromTheTopDown) {
  profile.level = TrainingLevel::Easy;
  auto six = Start();
  EXPECT_EQ(RingOrder(*six), (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
  profile.level = TrainingLevel::Medium;
  auto ten = Start();
  EXPECT_EQ(RingOrder(*ten), (std::vector<int>{6, 7, 0, 1, 2, 3, 4, 5, 8, 9, 6}));
}

// The saucers light up one after another with their hum, 1500 ms apart,
// and the response starts 1800 ms after the last; a right saucer stays out
// and in the ring, so clicking it again is a wrong answer.
TEST_F(SpaceTest, SaucersLightInTimeAndStayOutAfterARightClick) {
  profile.level = TrainingLevel::Medium;
  auto space = Start();
  platform.PressKey(Key::Return);
  bot->Frame();
  const uint64_t started = platform.clock.now;
  std::vector<uint64_t> lit;
  while (space->Phase() != CTrainingGame::kRespond && platform.clock.now - started < 20000) {
    bot->Frame();
    const size_t next = lit.size();
    if (next < space->Sequence().size() && space->Item(space->Sequence()[next])->frameIndex == 1) {
      lit.push_back(platform.clock.now - started);
    }
  }
  // 1000 ms, the 3000 ms instruction and 2000 ms; each wait ends on the first
  // 10 ms frame after its deadline.
  ASSERT_EQ(lit.size(), 3u);
  EXPECT_NEAR(static_cast<double>(lit[0]), 6000, 40);
  EXPECT_NEAR(static_cast<double>(lit[1]), 7500, 60);
  EXPECT_NEAR(static_cast<double>(lit[2]), 9000, 80);
  EXPECT_NEAR(static_cast<double>(platform.clock.now - started), 10800, 80);
  EXPECT_EQ(PlaysOf(L"sfx\\space\\ufo.wav"), 3);

  const std::vector<int> sequence = space->Sequence();
  bot->ClickOn(*space->Item(sequence[0]));
  EXPECT_EQ(PlaysOf(L"sfx\\correct.wav"), 1);
  EXPECT_TRUE(space->Item(sequence[0])->visible);
  const std::vector<int> ring = StepRing(*space);
  EXPECT_NE(std::find(ring.begin(), ring.end(), sequence[0]), ring.end());
  bot->ClickOn(*space->Item(sequence[0]));
  EXPECT_EQ(space->Phase(), CTrainingGame::kAfterWrong);
}

// A run that a surprise closes waits the end sound, one second and three
// more (one more than other games) before the coins go into the bag.
TEST_F(SpaceTest, ASurpriseAddsThreeSecondsToTheEnd) {
  for (const char* kind : {"normal", "upsidedown", "goingup"}) {
    const std::string sound = std::string("sfx/space/rewards/") + kind + ".wav";
    folder.Write(sound);
    platform.audio.lengths[L"sfx\\space\\rewards\\" + std::wstring(kind, kind + std::strlen(kind)) +
                           L".wav"] = 1500;
  }
  profile.gameDays[Scene::Space] = 7;  // the second week: a surprise three times in four
  profile.roundsPerGame = 1;
  std::unique_ptr<CTrainingGame> space;
  for (int start = 0; start < 50 && !(space && space->SurpriseReward()); ++start) space = Start();
  ASSERT_TRUE(space->SurpriseReward());
  bot->PlayTrial(Answer::Wrong);
  ASSERT_EQ(space->Phase(), CTrainingGame::kIntoTheBag);
  const uint64_t ended = platform.clock.now;
  bot->RunUntil([&] { return space->Phase() == CTrainingGame::kLeave; });
  EXPECT_NEAR(static_cast<double>(platform.clock.now - ended), 1500 + 1000 + 3000, 20);
}

// Whole runs through the real scene: right, wrong and time-out trials, the
// instruction spoken once (the game never turns backward), the trial log and
// the progress stored when the run is over.
TEST_F(SpaceTest, AWholeRunIsLoggedAndStored) {
  profile.level = TrainingLevel::Medium;
  auto space = Start();
  EXPECT_EQ(bot->PlayRun({Answer::Right, Answer::Right, Answer::Right, Answer::Right, Answer::Wrong,
                          Answer::TimeOut, Answer::Right}),
            Scene::Menu);
  EXPECT_EQ(PlaysOf(L"speech\\english\\space\\instructionf.wav"), 1);
  EXPECT_EQ(space->Direction(), 0);
  const int span = space->Span();
  space.reset();
  EXPECT_EQ(profile.savedSpan[Scene::Space], span);
  EXPECT_EQ(profile.gameDays[Scene::Space], 1);
  EXPECT_EQ(profile.coinBalance, 6);

  std::ifstream file("data/profiles/Kim.csv", std::ios::binary);
  std::vector<std::string> results;
  std::string header;
  std::getline(file, header);
  for (std::string line; std::getline(file, line);) {
    ASSERT_NE(line.find(",space,"), std::string::npos) << line;
    results.push_back(line.substr(0, line.find_last_of(',')));
    results.back() = results.back().substr(0, results.back().find_last_of(','));
    results.back() = results.back().substr(results.back().find_last_of(',') + 1);
  }
  EXPECT_EQ(results, (std::vector<std::string>{"right", "right", "right", "right", "wrong",
                                               "time-out", "right", "right"}));
}

}  // namespace
