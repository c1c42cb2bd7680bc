#include "games/ParisWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"
#include "training/GameTestBed.h"

namespace {

using Answer = TraineeBot::Answer;

// What the wheel needs in a test folder: tables for both wheels (the wagons
// of each block shifted by one, so every wagon comes up), the wagons and
// wheels at their shipped sizes, the moon's frames and the start button.
void WriteWheelFiles(TestFolder& folder) {
  for (const int wagons : {6, 8}) {
    for (int span = 1; span <= wagons; ++span) {
      std::string table = "\xEF\xBB\xBF";
      for (int block = 0; block < wagons; ++block) {
        for (int i = 0; i < span; ++i) table += std::to_string((i + block) % wagons) + "\r\n";
      }
      folder.Write("data/pos/pariswheel/" + std::to_string(wagons) + "pos/" + std::to_string(span) +
                       "wagons.txt",
                   table);
    }
    WritePicture(folder, "gfx/pariswheel/wheel" + std::to_string(wagons) + ".png", 360, 360, 0.5,
                 0.5, 0.5);
  }
  WritePicture(folder, "gfx/pariswheel/wagon0.png", 155, 125, 1, 0, 0);
  WritePicture(folder, "gfx/pariswheel/wagon1.png", 155, 125, 1, 1, 0);
  for (int frame = 0; frame < 4; ++frame) {
    WritePicture(folder, "gfx/pariswheel/moon0" + std::to_string(frame) + ".png", 80, 80, 1, 1, 1);
  }
  for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
    WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
  }
}

class ParisWheelTest : public testing::Test, protected GameTestBed {
 protected:
  ParisWheelTest() {
    WriteWheelFiles(folder);
    folder.Write("sfx/correct.wav", "x");
  }
  std::unique_ptr<CTrainingGame> Start() {
    auto game = StartGame(*FindTrainingGame(Scene::ParisWheel));
    wheel = &dynamic_cast<const CParisWheel&>(game->Board());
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

  const CParisWheel* wheel = nullptr;
};

// Level 1 starts with six wagons 60 degrees apart turning 6 degrees a
// second; mastering span 6 brings the eight-wagon wheel, 45 degrees apart,
// and its tables; a whole run played right, wrong and timed out through the
// real scene, each wagon clicked where the wheel has carried it.
TEST_F(ParisWheelTest, AWholeRunGrowsTheWheelFromSixWagonsToEight) {
  profile.level = TrainingLevel::Easy;
  profile.savedSpan[Scene::ParisWheel] = 7;       // starts at 6
  profile.savedDirection[Scene::ParisWheel] = 1;  // a backward run is no run of this game
  auto game = Start();
  ASSERT_EQ(game->Span(), 6);
  EXPECT_EQ(game->Direction(), 0);
  EXPECT_EQ(wheel->WagonCount(), 6);
  EXPECT_FLOAT_EQ(wheel->TrialSpeed(), 6);
  EXPECT_FALSE(game->Item(6)->visible);
  const auto angleOf = [&](int wagon) {
    const Sprite& w = *game->Item(wagon);
    return std::atan2(w.CenterY() - CParisWheel::kCenterY, w.CenterX() - CParisWheel::kCenterX) *
           180 / 3.14159265;
  };
  EXPECT_NEAR(std::remainder(angleOf(1) - angleOf(0), 360.0), 60, 0.5);

  bot->PlayTrial(Answer::Right);
  EXPECT_GT(wheel->Angle(), 3) << "the wheel turned";
  for (int trial = 0; trial < 2; ++trial) bot->PlayTrial(Answer::Right);
  EXPECT_EQ(game->Span(), 7);
  EXPECT_EQ(wheel->WagonCount(), 8);
  EXPECT_TRUE(game->Item(7)->visible);
  EXPECT_NEAR(std::remainder(angleOf(1) - angleOf(0), 360.0), 45, 0.5);
  EXPECT_EQ(game->Coins(), 3);

  std::set<int> wagons;
  for (const Answer answer : {Answer::Wrong, Answer::TimeOut, Answer::Right, Answer::Wrong}) {
    for (const int w : game->Sequence()) wagons.insert(w);
    bot->PlayTrial(answer);
  }
  EXPECT_EQ(wagons.count(7), 1u) << "wagons of the eight-wagon tables";
  EXPECT_EQ(wheel->WagonCount(), 8) << "the wheel never shrinks again";
  EXPECT_EQ(bot->PlayRun({Answer::Right}), Scene::Menu);
  EXPECT_EQ(profile.coinBalance, 5);
}

// The wheel's speed by level, and 25 % faster once the longest sequence has
// been mastered twice in a game, from the next trial on; never again after.
TEST_F(ParisWheelTest, TheSecondMasteryOfEightWagonsSpeedsTheWheelUpOnce) {
  const struct {
    TrainingLevel level;
    float speed;
  } cases[] = {{TrainingLevel::Easy, 6}, {TrainingLevel::Medium, 8}, {TrainingLevel::Hard, 10}};
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[Scene::ParisWheel] = 9;  // starts at 8
    auto game = Start();
    EXPECT_EQ(wheel->WagonCount(), 8) << "a stored span above 6 brings the big wheel at once";
    EXPECT_FLOAT_EQ(wheel->TrialSpeed(), c.speed);
    const int rights = game->RightsToAdvance();
    for (int i = 0; i < rights * 2 - 1; ++i) game->TrialRight();
    bot->PlayTrial(Answer::Right);  // the second mastery
    EXPECT_EQ(game->Span(), 8);
    bot->RunUntil([&] { return game->Phase() == CTrainingGame::kWaitForStart; });
    EXPECT_FLOAT_EQ(wheel->TrialSpeed(), c.speed * 1.25f);
    for (int i = 0; i < rights * 3; ++i) game->TrialRight();
    bot->PlayTrial(Answer::Right);
    EXPECT_FLOAT_EQ(wheel->TrialSpeed(), c.speed * 1.25f);
  }
}

// Between trials the wheel stands; it turns from the start click, stops at
// once on a wrong click so the marker stays on the wagon that was due, and
// the next trial starts standing.
TEST_F(ParisWheelTest, TheWheelTurnsFromTheStartAndStopsAtAWrongClick) {
  auto game = Start();
  bot->RunUntil([] { return false; }, 2000);
  EXPECT_FALSE(wheel->Turning());
  const double standing = wheel->Angle();
  StartAndWatch(*game);
  EXPECT_TRUE(wheel->Turning());
  EXPECT_GT(wheel->Angle(), standing);
  bot->ClickOn(*game->Item(game->Sequence().back()));
  ASSERT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
  const Sprite& due = *game->Item(game->Sequence().front());
  const float dueX = due.x;
  bot->RunUntil([] { return false; }, 1500);
  EXPECT_FALSE(wheel->Turning());
  EXPECT_EQ(due.x, dueX);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kWaitForStart; });
  const double next = wheel->Angle();
  bot->RunUntil([] { return false; }, 1000);
  EXPECT_EQ(wheel->Angle(), next);
}

// A click where the wagon that is due was a few seconds ago, now empty sky
// or another wagon, is not taken as that wagon.
TEST_F(ParisWheelTest, AClickWhereTheWagonWasIsNotThatWagon) {
  profile.level = TrainingLevel::Hard;  // 10 degrees a second
  auto game = Start();
  StartAndWatch(*game);
  const Sprite& due = *game->Item(game->Sequence().front());
  const int oldX = static_cast<int>(due.x + due.hitX + due.hitWidth / 2);
  const int oldY = static_cast<int>(due.y + due.hitY + due.hitHeight / 2);
  bot->RunUntil([&] { return !due.HitTest(static_cast<float>(oldX), static_cast<float>(oldY)); });
  bot->ClickOn(due);
  EXPECT_EQ(PlaysOf(L"sfx\\correct.wav"), 1) << "the wagon where it is now";
  const Sprite& next = *game->Item(game->Sequence()[1]);
  const int nextX = static_cast<int>(next.x + next.hitX + next.hitWidth / 2);
  const int nextY = static_cast<int>(next.y + next.hitY + next.hitHeight / 2);
  bot->RunUntil(
      [&] { return !next.HitTest(static_cast<float>(nextX), static_cast<float>(nextY)); });
  platform.Click(nextX, nextY);
  bot->Frame();
  EXPECT_EQ(PlaysOf(L"sfx\\correct.wav"), 1) << "where the next wagon was is not that wagon";
  EXPECT_NE(game->Phase(), CTrainingGame::kRightTrial);
}

// The moon fills a step with each right trial and then stays full; seniors
// have no moon.
TEST_F(ParisWheelTest, TheMoonFillsWithEveryRightTrial) {
  auto game = Start();
  const struct {
    Answer answer;
    unsigned moon;
  } trials[] = {{Answer::Right, 1},
                {Answer::Wrong, 1},
                {Answer::Right, 2},
                {Answer::Right, 3},
                {Answer::Right, 3}};
  for (const auto& t : trials) {
    bot->PlayTrial(t.answer);
    EXPECT_EQ(wheel->Moon().frameIndex, t.moon);
  }
  game.reset();
  profile.options.senior = 1;
  game = Start();
  EXPECT_EQ(wheel->Moon().FrameCount(), 0);
}

// One switch: the ring's pointer stays on a wagon while the wheel carries it
// away, and Enter clicks the wagon where it is: a whole trial by keys alone.
TEST_F(ParisWheelTest, TheSwitchPointerRidesOnTheWagonItPointsAt) {
  profile.level = TrainingLevel::Hard;
  auto game = Start();
  StartAndWatch(*game);
  for (const int item : game->Sequence()) {
    const Sprite& wagon = *game->Item(item);
    for (int step = 0; step < 8 && !wagon.HitTest(static_cast<float>(platform.pointer.x),
                                                  static_cast<float>(platform.pointer.y));
         ++step) {
      platform.PressKey(Key::Space);
      bot->Frame();
    }
    bot->RunUntil([] { return false; }, 1500);  // 15 degrees further round
    EXPECT_NEAR(platform.pointer.x, wagon.CenterX(), 1.5);
    EXPECT_NEAR(platform.pointer.y, wagon.CenterY(), 1.5);
    platform.PressKey(Key::Return);
    bot->RunUntil([] { return false; }, 450);
  }
  EXPECT_EQ(game->Phase(), CTrainingGame::kRightTrial);
}

}  // namespace
