#include "games/Paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"
#include "training/GameTestBed.h"

namespace {

using Answer = TraineeBot::Answer;
constexpr int kPotWidth = 60;

// The paint game's files in a test folder: a few blocks per span of both
// layouts, two pictures a pot (at rest, splashing), three pictures to paint
// of four frames each, every clown, the colour words and the start button.
void WritePaintFiles(TestFolder& folder) {
  for (const int pots : {4, 8}) {
    for (int span = 2; span <= pots; ++span) {
      std::string table = "\xEF\xBB\xBF";
      for (int block = 0; block < 3; ++block) {
        for (int i = 0; i < span; ++i) table += std::to_string((i + block) % pots) + "\r\n";
      }
      folder.Write("data/pos/paint/" + std::to_string(pots) + "pos/" + std::to_string(span) +
                       "colors.txt",
                   table);
    }
  }
  for (int pot = 0; pot < CPaint::kPots; ++pot) {
    for (const char* look : {"a", "b"}) {
      WritePicture(folder, "gfx/paint/colors/color" + std::to_string(pot) + look + ".png",
                   kPotWidth, 64, 1, 0, 0);
    }
  }
  for (const char* picture : {"boat", "cat", "house"}) {
    for (int frame = 0; frame < 4; ++frame) {
      WritePicture(folder, std::string("gfx/paint/images/") + picture + "0" +
                               std::to_string(frame) + ".png",
                   320, 226, 1, 1, 1);
    }
  }
  for (const char* clown : {"clownarm", "clownface", "clownhat", "clownshoe"}) {
    for (int frame = 0; frame < 3; ++frame) {
      WritePicture(folder, std::string("gfx/paint/clowns/") + clown + "0" +
                               std::to_string(frame) + ".png",
                   160, 400, 0, 1, 0);
    }
  }
  for (const char* colour : {"0red", "1yellow", "2blue", "3green", "4orange", "5purple", "6pink",
                             "7brown"}) {
    folder.Write(std::string("speech/english/paint/colors/") + colour + ".wav");
  }
  for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
    WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
  }
  folder.Write("speech/english/paint/instructionf.wav");
  folder.Write("sfx/paint/brush.wav");
  folder.Write("sfx/correct.wav");
  folder.Write("speech/english/paint/instructionr.wav");
}

class PaintTest : public testing::Test, protected GameTestBed {
 protected:
  PaintTest() { WritePaintFiles(folder); }
  std::unique_ptr<CTrainingGame> Start() { return StartGame(*FindTrainingGame(Scene::Paint)); }
  static const CPaint& Board(const CTrainingGame& game) {
    return static_cast<const CPaint&>(game.Board());
  }
  // The pots out on the stand, by colour.
  static std::vector<int> Shown(const CTrainingGame& game) {
    std::vector<int> shown;
    for (int k = 0; k < CPaint::kPots; ++k) {
      if (game.Item(k)->visible) shown.push_back(k);
    }
    return shown;
  }
  int PlaysOf(const std::wstring& path) const {
    const auto played = platform.audio.PathsOf(RecordingAudio::Op::Play);
    return static_cast<int>(std::count(played.begin(), played.end(), path));
  }
  // The picture's frame, or -1 while it is hidden.
  static int PictureShown(const CTrainingGame& game) {
    const Sprite& picture = Board(game).Picture();
    return picture.visible ? static_cast<int>(picture.frameIndex) : -1;
  }
};

const std::vector<int> kFour = {0, 1, 2, 3};
const std::vector<int> kEight = {0, 1, 2, 3, 4, 5, 6, 7};

// Four pots until the span passes four; all eight from the start at level 3.
TEST_F(PaintTest, FourPotsUntilTheSpanPassesFourAndEightAtTheHardestLevel) {
  const struct {
    const char* what;
    TrainingLevel level;
    int saved;
    std::vector<int> shown;
  } starts[] = {{"level 1, first game", TrainingLevel::Easy, 0, kFour},
                {"level 2, first game", TrainingLevel::Medium, 0, kFour},
                {"level 2 at span 4", TrainingLevel::Medium, 5, kFour},
                {"level 2 at span 5", TrainingLevel::Medium, 6, kEight},
                {"level 3 at span 3", TrainingLevel::Hard, 0, kEight}};
  for (const auto& c : starts) {
    profile.level = c.level;
    profile.savedSpan[Scene::Paint] = c.saved;
    auto paint = Start();
    EXPECT_EQ(Shown(*paint), c.shown) << c.what;
    EXPECT_EQ(Board(*paint).VisibleItems(), static_cast<int>(c.shown.size())) << c.what;
    for (const int colour : paint->Sequence()) {
      EXPECT_LT(colour, static_cast<int>(c.shown.size())) << c.what << ": a pot not out";
    }
  }

  // Played through: three rights at span 4 make 5 and bring out all eight.
  profile.level = TrainingLevel::Medium;
  profile.savedSpan[Scene::Paint] = 5;
  profile.roundsPerGame = 10;
  auto paint = Start();
  for (int trial = 0; trial < 3; ++trial) bot->PlayTrial(Answer::Right);
  EXPECT_EQ(paint->Span(), 5);
  EXPECT_EQ(Shown(*paint), kEight);
  for (int trial = 0; trial < 2; ++trial) bot->PlayTrial(Answer::Wrong);
  EXPECT_EQ(paint->Span(), 4);
  EXPECT_EQ(Shown(*paint), kEight) << "a fall keeps all eight out";
}

// The pots stand in two rows of four, each 20 pixels right of its
// neighbour and 3 lower; seniors have them further left.
TEST_F(PaintTest, ThePotsStandInTwoRowsEachALittleLower) {
  for (const bool senior : {false, true}) {
    profile.options.senior = senior;
    profile.level = TrainingLevel::Hard;
    auto paint = Start();
    const float left = senior ? 260 : 350;
    for (int k = 0; k < CPaint::kPots; ++k) {
      const Sprite& pot = *paint->Item(k);
      EXPECT_EQ(pot.x, left + static_cast<float>((k % 4) * (kPotWidth + 20))) << k;
      EXPECT_EQ(pot.y, 342 + 3 * k + (k >= 4 ? 100 : 0)) << k;
    }
  }
}

// Keyboard and switch users step through the pots out, the upper row first,
// each left to right; a right pot splashes and stays out and in the ring,
// so choosing it again is a wrong answer.
TEST_F(PaintTest, KeysStepThroughThePotsOutAndARightPotStaysInPlay) {
  for (const TrainingLevel level : {TrainingLevel::Medium, TrainingLevel::Hard}) {
    profile.level = level;
    auto paint = Start();
    const std::vector<int> out = Shown(*paint);
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return paint->Phase() == CTrainingGame::kRespond; });
    std::vector<int> order;
    for (size_t step = 0; step <= out.size(); ++step) {
      platform.PressKey(Key::Space);
      bot->Frame();
      const auto [x, y] = platform.pointer.warps.back();
      order.push_back(paint->Board().ItemAt(static_cast<float>(x), static_cast<float>(y)));
    }
    std::vector<int> expected = out;
    expected.push_back(out.front());
    EXPECT_EQ(order, expected);
  }

  auto paint = Start();
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return paint->Phase() == CTrainingGame::kRespond; });
  const int first = paint->Sequence().front();
  bot->ClickOn(*paint->Item(first));
  EXPECT_EQ(PlaysOf(L"sfx\\correct.wav"), 1);
  EXPECT_TRUE(paint->Item(first)->visible);
  EXPECT_EQ(paint->Item(first)->frameIndex, 1u) << "splashing";
  bot->RunUntil([] { return false; }, 400);
  EXPECT_EQ(paint->Item(first)->frameIndex, 0u) << "back at rest after its splash";
  bot->ClickOn(*paint->Item(first));
  EXPECT_EQ(paint->Phase(), CTrainingGame::kAfterWrong);
}

// At span 6 forward the game turns backward at 3 (2 at level 1) with four
// pots again; the backward instruction comes before the next colours, and
// the answer is the colours from the last.
TEST_F(PaintTest, AtSpanSixTheGameTurnsBackwardWithFourPots) {
  const struct {
    const char* what;
    TrainingLevel level;
    std::string trials;
    std::vector<int> spans;  // after each trial; negative = backward
  } cases[] = {
      {"span 6 forward turns backward at 3", TrainingLevel::Medium, "RRRRRR", {6, 6, -3, -3, -3, -4}},
      {"at level 1 backward starts at 2", TrainingLevel::Easy, "RRR", {6, 6, -2}},
      {"at most 8",
       TrainingLevel::Hard,
       "RRRRRRRRRRRRRR",
       {6, -3, -3, -4, -4, -5, -5, -6, -6, -7, -7, -8, -8, -8}},
  };
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[Scene::Paint] = 7;
    profile.savedDirection[Scene::Paint] = 0;
    auto paint = Start();
    EXPECT_EQ(TraineeBot::SpansAfter(*paint, c.trials), c.spans) << c.what;
  }

  profile.level = TrainingLevel::Medium;
  profile.savedSpan[Scene::Paint] = 7;
  profile.savedDirection[Scene::Paint] = 0;
  auto paint = Start();
  ASSERT_EQ(Shown(*paint), kEight);
  for (int trial = 0; trial < 3; ++trial) bot->PlayTrial(Answer::Right);
  EXPECT_EQ(paint->Direction(), 1);
  EXPECT_EQ(paint->Span(), 3);
  EXPECT_EQ(Shown(*paint), kFour);
  EXPECT_EQ(PlaysOf(L"speech\\english\\paint\\instructionr.wav"), 0);
  const std::vector<int> shown = paint->Sequence();
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return paint->Phase() == CTrainingGame::kRespond; });
  EXPECT_EQ(PlaysOf(L"speech\\english\\paint\\instructionr.wav"), 1);
  EXPECT_EQ(paint->Sequence(), std::vector<int>(shown.rbegin(), shown.rend()));
  for (const int colour : paint->Sequence()) bot->ClickOn(*paint->Item(colour));
  EXPECT_EQ(paint->Phase(), CTrainingGame::kRightTrial);
}

// The colours are named 1500 ms apart, the answer begins 1800 ms after the
// last; each names its pot's colour, also with the sound off. The pots stay still.
TEST_F(PaintTest, TheColoursAreNamedInTimeAndHeardWithTheSoundOff) {
  profile.options.sound = 0;
  platform.audio.lengths[L"speech\\english\\paint\\instructionf.wav"] = 3000;
  auto paint = Start();
  const std::wstring words = L"speech\\english\\paint\\colors\\";
  const std::wstring names[] = {L"0red", L"1yellow", L"2blue", L"3green"};
  platform.PressKey(Key::Return);
  bot->Frame();
  const uint64_t started = platform.clock.now;
  std::vector<std::wstring> said;
  std::vector<uint64_t> when;
  while (paint->Phase() != CTrainingGame::kRespond && platform.clock.now - started < 20000) {
    bot->Frame();
    std::vector<std::wstring> now;
    for (const auto& played : platform.audio.PathsOf(RecordingAudio::Op::Play)) {
      if (played.starts_with(words)) now.push_back(played);
    }
    if (now.size() > said.size()) {
      said = now;
      when.push_back(platform.clock.now - started);
      for (int k = 0; k < CPaint::kPots; ++k) EXPECT_EQ(paint->Item(k)->frameIndex, 0u);
    }
  }
  std::vector<std::wstring> expected;
  for (const int colour : paint->Sequence()) expected.push_back(words + names[colour] + L".wav");
  EXPECT_EQ(said, expected);
  ASSERT_EQ(when.size(), 3u);
  EXPECT_NEAR(static_cast<double>(when[0]), 6000, 40);
  EXPECT_NEAR(static_cast<double>(when[1]), 7500, 60);
  EXPECT_NEAR(static_cast<double>(when[2]), 9000, 80);
  EXPECT_NEAR(static_cast<double>(platform.clock.now - started), 10800, 80);
}

// The picture appears a second after the first right answer, and each
// further right trial paints its next frame; wrong answers and time-outs
// leave it as it is. The praise still comes two seconds after the answer.
TEST_F(PaintTest, EveryRightTrialPaintsMoreOfThePicture) {
  auto paint = Start();
  EXPECT_EQ(PictureShown(*paint), -1) << "hidden until the first right trial";
  const struct {
    Answer answer;
    int frame;  // after the trial
  } trials[] = {{Answer::Wrong, -1}, {Answer::Right, 0},   {Answer::Right, 1},
                {Answer::TimeOut, 1}, {Answer::Wrong, 1}, {Answer::Right, 2}};
  for (const auto& t : trials) {
    if (t.answer != Answer::Right) {
      bot->PlayTrial(t.answer);
      EXPECT_EQ(PictureShown(*paint), t.frame);
      continue;
    }
    bot->RunUntil([&] { return paint->Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return paint->Phase() == CTrainingGame::kRespond; });
    const int before = PictureShown(*paint);
    const std::vector<int> sequence = paint->Sequence();
    for (size_t i = 0; i + 1 < sequence.size(); ++i) bot->ClickOn(*paint->Item(sequence[i]));
    const Sprite& last = *paint->Item(sequence.back());
    platform.Click(static_cast<int>(last.CenterX()), static_cast<int>(last.CenterY()));
    bot->Frame();
    ASSERT_EQ(paint->Phase(), CTrainingGame::kRightTrial);
    const uint64_t answered = platform.clock.now;
    bot->RunUntil([&] { return PictureShown(*paint) != before; }, 3000);
    EXPECT_NEAR(static_cast<double>(platform.clock.now - answered), 1000, 20);
    EXPECT_EQ(PictureShown(*paint), t.frame);
    bot->RunUntil([&] { return paint->Phase() == CTrainingGame::kCoin; });
    EXPECT_NEAR(static_cast<double>(platform.clock.now - answered), 2000, 20);
  }
  EXPECT_EQ(PlaysOf(L"sfx\\paint\\brush.wav"), 3);
}

// Each run paints the next picture of the listing, from the first again
// after the last; without any picture the game plays on.
TEST_F(PaintTest, EachRunPaintsTheNextPictureAndStartsOverAfterTheLast) {
  const struct {
    int gameDays;
    const wchar_t* picture;
  } cases[] = {{0, L"gfx\\paint\\images\\boat*.png"},
               {2, L"gfx\\paint\\images\\house*.png"},
               {3, L"gfx\\paint\\images\\boat*.png"},
               {7, L"gfx\\paint\\images\\cat*.png"},
               {-1, L"gfx\\paint\\images\\house*.png"}};  // a hand-edited count
  for (const auto& c : cases) {
    profile.gameDays[Scene::Paint] = c.gameDays;
    auto paint = Start();
    EXPECT_EQ(Board(*paint).PicturePattern(), c.picture) << c.gameDays;
    EXPECT_EQ(Board(*paint).Picture().FrameCount(), 4) << c.gameDays;
  }
  std::filesystem::remove_all(folder.Root() / "gfx/paint/images");
  profile.gameDays[Scene::Paint] = 0;
  profile.roundsPerGame = 1;
  auto paint = Start();
  EXPECT_EQ(Board(*paint).Picture().FrameCount(), 0);
  EXPECT_EQ(bot->PlayRun({Answer::Right}), Scene::Menu);
}

// A clown closes every run as the end sound begins, except for seniors.
TEST_F(PaintTest, AClownClosesTheRunButNotForSeniors) {
  profile.roundsPerGame = 1;
  for (const bool senior : {false, true}) {
    profile.options.senior = senior;
    auto paint = Start();
    const Sprite& clown = Board(*paint).Clown();
    EXPECT_EQ(clown.FrameCount(), senior ? 0 : 3);
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return paint->Phase() == CTrainingGame::kRespond; });
    for (const int colour : paint->Sequence()) bot->ClickOn(*paint->Item(colour));
    bot->RunUntil([&] { return paint->Phase() == CTrainingGame::kCoin; });
    EXPECT_FALSE(clown.visible) << "not before the end";
    bot->RunUntil([&] { return paint->Phase() == CTrainingGame::kIntoTheBag; });
    ASSERT_EQ(paint->Phase(), CTrainingGame::kIntoTheBag);
    EXPECT_EQ(clown.visible, !senior);
    if (!senior) {
      const unsigned first = clown.frameIndex;
      bot->RunUntil([] { return false; }, 300);
      EXPECT_NE(clown.frameIndex, first) << "it moves";
    }
  }
}

// A whole run of right, wrong and time-out trials through the real scene:
// the progress, the statistics and the trial log are on disk when it is left.
TEST_F(PaintTest, AWholeRunLeavesItsProgressStatisticsAndTrialLog) {
  profile.savedSpan[Scene::Paint] = 7;
  auto paint = Start();
  EXPECT_EQ(bot->PlayRun({Answer::Right, Answer::Right, Answer::Right, Answer::Wrong,
                          Answer::TimeOut, Answer::Right}),
            Scene::Menu);
  paint.reset();

  Profile stored;
  stored.name = L"Kim";
  stored.Load(true, false, true);
  EXPECT_EQ(stored.gameDays[Scene::Paint], 1);
  EXPECT_EQ(stored.savedDirection[Scene::Paint], 1);
  EXPECT_EQ(stored.savedSpan[Scene::Paint], 3);
  EXPECT_EQ(stored.coinBalance, 6);
  int forward = 0, backward = 0, wrong = 0;
  for (int s = 0; s < 10; ++s) {
    forward += stored.statistics.At(Statistics::kRightForward, 0, Scene::Paint, s);
    backward += stored.statistics.At(Statistics::kRightBackward, 0, Scene::Paint, s);
    wrong += stored.statistics.At(Statistics::kWrongBackward, 0, Scene::Paint, s);
  }
  EXPECT_EQ(forward, 3);
  EXPECT_EQ(backward, 3);
  EXPECT_EQ(wrong, 2);

  std::ifstream log("data/profiles/Kim.csv", std::ios::binary);
  std::vector<std::string> results;
  std::string header;
  std::getline(log, header);
  for (std::string line; std::getline(log, line);) {
    ASSERT_NE(line.find(",paint,"), std::string::npos) << line;
    results.push_back(line.substr(0, line.find_last_of(',')));
    results.back() = results.back().substr(0, results.back().find_last_of(','));
    results.back() = results.back().substr(results.back().find_last_of(',') + 1);
  }
  EXPECT_EQ(results, (std::vector<std::string>{"right", "right", "right", "wrong", "time-out",
                                               "right", "right", "right"}));
}

}  // namespace
