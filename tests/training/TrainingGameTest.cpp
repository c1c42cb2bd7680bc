#include "training/TrainingGame.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include "screens/ProfileScreenTestBed.h"
#include "training/StubBoard.h"
#include "training/TraineeBot.h"

// The engine's own rules, proved once on a game made for the test: the start
// span, the run and its coins, saving, the trial log, time-outs, stopping,
// the click guard.
namespace {

using Answer = TraineeBot::Answer;
constexpr SceneId kStub = 1;

class TrainingGameTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  TrainingGameTest() {
    WriteStubFiles(folder);
    profile.name = L"Kim";
    profile.level = TrainingLevel::Medium;
    profile.roundsPerGame = 8;
  }
  std::unique_ptr<CTrainingGame> Start() {
    auto game = std::make_unique<CTrainingGame>(services, StubGame());
    window.SetScene(game.get());
    game->Load(back.Graphics(), back.Bitmap(), &profile);
    bot = std::make_unique<TraineeBot>(platform, window, *game);
    return game;
  }

  std::unique_ptr<TraineeBot> bot;
};

TEST_F(TrainingGameTest, TheStartSpanFollowsTheLevelAndTheSpanLastReached) {
  const struct {
    TrainingLevel level;
    int saved, span;
  } cases[] = {{TrainingLevel::Easy, 0, 2},   {TrainingLevel::Medium, 0, 3},
               {TrainingLevel::Hard, 0, 3},   {TrainingLevel::Medium, 5, 4},
               {TrainingLevel::Medium, 2, 2}, {TrainingLevel::Easy, 12, 8}};
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[kStub] = c.saved;
    auto game = Start();
    EXPECT_EQ(game->Span(), c.span) << c.saved;
    EXPECT_EQ(game->Sequence().size(), static_cast<size_t>(c.span));
  }
}

TEST_F(TrainingGameTest, AWholeRunAllRightPoursEightCoinsIntoTheBagAndStoresTheProgress) {
  profile.coinBalance = 5;
  auto game = Start();
  while (game->Phase() != CTrainingGame::kIntoTheBag) bot->PlayTrial(Answer::Right);
  EXPECT_EQ(game->Coins(), 8);
  EXPECT_EQ(profile.coinBalance, 5) << "nothing in the bag before the end";
  // The coins go into the bag one by one.
  std::vector<int> balances{profile.coinBalance};
  while (bot->Frame() == Scene::Stay) {
    if (profile.coinBalance != balances.back()) balances.push_back(profile.coinBalance);
  }
  EXPECT_EQ(bot->Last(), Scene::Menu);
  EXPECT_EQ(balances, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(game->Coins(), 0);
  const int finalSpan = game->Span();
  game.reset();

  EXPECT_EQ(profile.gameDays[kStub], 1);
  EXPECT_EQ(profile.savedSpan[kStub], finalSpan);
  Profile stored;
  stored.name = L"Kim";
  stored.Load(true, false, true);
  EXPECT_EQ(stored.gameDays[kStub], 1);
  EXPECT_EQ(stored.coinBalance, 13);
  int rights = 0;
  for (int span = 0; span < 10; ++span) {
    rights += stored.statistics.At(Statistics::kRightForward, 0, kStub, span);
  }
  EXPECT_EQ(rights, 8);
  EXPECT_EQ(stored.statistics.At(Statistics::kScore, 0, kStub, 3), 3 * 3 * 3)
      << "three trials of three right items at span 3";
}

TEST_F(TrainingGameTest, AHandEditedProfileAtTheEndsOfItsRangesStillPlays) {
  profile.gameDays[kStub] = INT_MAX;
  profile.savedSpan[kStub] = -3;
  profile.savedDirection[kStub] = 5;
  profile.coinBalance = INT_MAX - 2;
  auto game = Start();
  EXPECT_EQ(game->Span(), 2);
  EXPECT_EQ(game->Direction(), 0);
  EXPECT_EQ(bot->PlayRun({Answer::Right}), Scene::Menu);
  EXPECT_EQ(profile.coinBalance, INT_MAX);
  game.reset();
  EXPECT_EQ(profile.gameDays[kStub], INT_MAX);
}

TEST_F(TrainingGameTest, AllWrongOrTimedOutEarnsNothingAndLowersTheSpan) {
  for (Answer answer : {Answer::Wrong, Answer::TimeOut}) {
    profile.coinBalance = 0;
    profile.savedSpan[kStub] = 5;
    auto game = Start();
    EXPECT_EQ(bot->PlayRun({answer}), Scene::Menu);
    EXPECT_EQ(profile.coinBalance, 0);
    EXPECT_EQ(game->Span(), 2);
    const int wrongs =
        profile.statistics.At(Statistics::kWrongForward, profile.gameDays[kStub], kStub, 4) +
        profile.statistics.At(Statistics::kWrongForward, profile.gameDays[kStub], kStub, 3) +
        profile.statistics.At(Statistics::kWrongForward, profile.gameDays[kStub], kStub, 2);
    EXPECT_EQ(wrongs, 8);
  }
}

TEST_F(TrainingGameTest, EveryFinishedTrialIsAppendedToTheTrialLog) {
  folder.Write("data/profiles/Kim.csv",
               "\xEF\xBB\xBF"
               "earlier lines stay\r\n");
  auto game = Start();
  bot->PlayTrial(Answer::Right);
  const std::vector<int> second = game->Sequence();
  bot->PlayTrial(Answer::Wrong);
  bot->PlayTrial(Answer::TimeOut);

  std::ifstream file("data/profiles/Kim.csv", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "\xEF\xBB\xBF"
            "earlier lines stay\r");
  const auto cells = [](const std::string& line) {
    std::vector<std::string> out(1);
    for (const char c : line) {
      if (c == ',') {
        out.emplace_back();
      } else if (c != '\r') {
        out.back() += c;
      }
    }
    return out;
  };
  const auto right = cells(lines[1]), wrong = cells(lines[2]), timeOut = cells(lines[3]);
  ASSERT_EQ(right.size(), 11u);
  EXPECT_EQ(right[1], "stub");
  EXPECT_EQ(right[2], "1") << "the first training day";
  EXPECT_EQ(right[3], "1") << "round";
  EXPECT_EQ(right[4], "3") << "span";
  EXPECT_EQ(right[5], "forward");
  EXPECT_EQ(right[6], right[7]) << "clicked as shown";
  EXPECT_EQ(right[8], "right");
  EXPECT_EQ(wrong[8], "wrong");
  EXPECT_EQ(wrong[7], std::to_string(second.back())) << "the one wrong click";
  EXPECT_EQ(timeOut[8], "time-out");
  EXPECT_EQ(timeOut[7], "");
  // Each item came on the first frame after its deadline.
  for (const std::string& late : {right[10], wrong[10]}) {
    std::istringstream values(late);
    int count = 0;
    for (int ms; values >> ms; ++count) EXPECT_LE(ms, 10);
    EXPECT_EQ(count, 3);
  }
}

TEST_F(TrainingGameTest, NoAnswerForFortySecondsIsAWrongTrial) {
  auto game = Start();
  bot->RunUntil([] { return false; }, 100);
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  bot->RunUntil([] { return false; }, CTrainingGame::kResponseMs - 20);
  EXPECT_EQ(game->Phase(), CTrainingGame::kRespond);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kAfterWrong; }, 100);
  EXPECT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
  EXPECT_EQ(game->WrongStreak(), 1);
}

TEST_F(TrainingGameTest, StopOnlyBeforeTheStartAndOnlyAfterYes) {
  auto game = Start();
  platform.PressKey(Key::Escape);  // answered No
  bot->Frame();
  EXPECT_EQ(bot->Frame(), Scene::Stay);
  platform.dialogs.answers.push_back(true);
  platform.PressKey(Key::Escape);
  bot->Frame();
  EXPECT_EQ(bot->Last(), Scene::Menu);
  EXPECT_EQ(platform.dialogs.questions.size(), 2u);

  auto again = Start();
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return again->Phase() == CTrainingGame::kDemonstrate; });
  platform.dialogs.answers.push_back(true);
  platform.PressKey(Key::Escape);
  bot->Frame();
  EXPECT_EQ(bot->Frame(), Scene::Stay) << "no question during the demonstration";
  EXPECT_EQ(platform.dialogs.questions.size(), 2u);
}

TEST_F(TrainingGameTest, ClicksCloserThan400MsAreIgnored) {
  auto game = Start();
  bot->RunUntil([] { return false; }, 500);
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  const Sprite& first = *game->Item(game->Sequence()[0]);
  const Sprite& last = *game->Item(game->Sequence().back());
  game->MouseDown(0, static_cast<int>(first.x + 50), static_cast<int>(first.y + 50));
  platform.clock.Advance(300);
  game->MouseDown(0, static_cast<int>(last.x + 50), static_cast<int>(last.y + 50));
  EXPECT_EQ(game->Phase(), CTrainingGame::kRespond) << "the wrong click came too soon";
  platform.clock.Advance(200);
  game->MouseDown(0, static_cast<int>(last.x + 50), static_cast<int>(last.y + 50));
  EXPECT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
}

TEST_F(TrainingGameTest, WithoutASequenceTableTheGameGoesBackToTheMenu) {
  std::filesystem::remove_all("data/pos");
  auto game = Start();
  EXPECT_EQ(game->Update(), Scene::Menu);
}

}  // namespace
