// The games of spoken numbers in the build's runtime folder, played through
// the real scenes on the virtual clock, with a picture of every phase saved
// in build/shots/, including those a run by keys cannot be sure to reach
// (the horrors after a right answer, the surprise at the end).
#include <string>

#include "RuntimeGameTest.h"
#include "games/GhostHouse.h"
#include "games/Treasure.h"

namespace {

class SpokenNumberShotsTest : public RuntimeGameTest {
 protected:
  void SetUp() override {
    RuntimeGameTest::SetUp();
    if (IsSkipped()) return;
    profile.roundsPerGame = 2;
    profile.options.visual = 1;
    profile.options.reward = 1;
    // Late enough in the plan for a surprise.
    profile.gameDays[Scene::Treasure] = profile.gameDays[Scene::GhostHouse] = 12;
  }
  // Until a number has been said, and a little more.
  void WaitForANumber() {
    WaitUntilPlayed(L"\\numbers\\");
    Wait(300);
  }
};

TEST_F(SpokenNumberShotsTest, Treasure) {
  auto game = StartWithSurprise(Scene::Treasure);
  const auto& treasure = dynamic_cast<const CTreasure&>(game->Board());
  Wait(100);
  platform.PressKey(Key::Return);
  WaitForANumber();
  Shot(*game, "treasure-shot-number");
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  Wait(600);
  Shot(*game, "treasure-shot-opening");
  bot->RunUntil([&] { return treasure.Chest().IsOnLastFrame(); });
  const std::vector<int> answer = game->Sequence();
  platform.Click(static_cast<int>(game->Item(answer[0])->CenterX()),
                 static_cast<int>(game->Item(answer[0])->CenterY()));
  bot->Frame();
  Wait(200);
  Shot(*game, "treasure-shot-coin-pressed");
  Wait(300);
  platform.Click(static_cast<int>(game->Item(answer[0])->CenterX()),
                 static_cast<int>(game->Item(answer[0])->CenterY()));
  bot->Frame();
  Wait(300);
  Shot(*game, "treasure-shot-wrong");
  bot->PlayTrial(TraineeBot::Answer::Right);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kIntoTheBag; });
  Wait(1500);
  Shot(*game, "treasure-shot-surprise");
}

TEST_F(SpokenNumberShotsTest, GhostHouse) {
  profile.gameDays[Scene::GhostHouse] = 12;
  auto game = StartWithSurprise(Scene::GhostHouse);
  const auto& house = dynamic_cast<const CGhostHouse&>(game->Board());
  Wait(1500);
  Shot(*game, "ghosthouse-shot-entrance");
  bot->RunUntil([&] { return !house.Entering(); });
  platform.PressKey(Key::Return);
  WaitForANumber();
  Shot(*game, "ghosthouse-shot-number");
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  Wait(100);
  Shot(*game, "ghosthouse-shot-lit");
  const std::vector<int> answer = game->Sequence();
  for (size_t i = 0; i < answer.size(); ++i) {
    bot->ClickOn(*game->Item(answer[i]));
    if (i == 0) {
      Wait(500);
      Shot(*game, "ghosthouse-shot-window-open");
    }
  }
  bot->RunUntil([&] { return house.HorrorsShown(); });
  Wait(300);
  Shot(*game, "ghosthouse-shot-horrors");
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kWaitForStart; });
  bot->PlayTrial(TraineeBot::Answer::Wrong);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kIntoTheBag; });
  Wait(1500);
  Shot(*game, "ghosthouse-shot-surprise");
}

}  // namespace
