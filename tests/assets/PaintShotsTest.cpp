// The paint game in the build's runtime folder, played through the real
// scene on the virtual clock, with a picture of every phase saved in
// build/shots/: a colour named and shown in the visual cue, the picture
// after each right trial, the clown at the end, and the seniors' room.
#include <string>

#include "RuntimeGameTest.h"
#include "games/Paint.h"

namespace {

class PaintShotsTest : public RuntimeGameTest {
 protected:
  void SetUp() override {
    RuntimeGameTest::SetUp();
    if (IsSkipped()) return;
    profile.options.visual = 1;
    profile.options.showcorrect = 1;
  }
  std::unique_ptr<CTrainingGame> Start() { return StartGame(Scene::Paint); }
  // A right trial, shot once its stroke of paint is on the picture.
  void PaintOnce(CTrainingGame& game, const std::string& shot) {
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kRespond; });
    for (const int colour : game.Sequence()) bot->ClickOn(*game.Item(colour));
    Wait(700);
    if (!shot.empty()) Shot(game, shot);
  }
};

TEST_F(PaintShotsTest, ARunFromTheFirstColourToTheClown) {
  profile.roundsPerGame = 10;
  auto game = Start();
  Wait(100);
  Shot(*game, "paint-shot-phase0");
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kDemonstrate; });
  WaitUntilPlayed(L"\\colors\\");
  Wait(300);
  Shot(*game, "paint-shot-colour");
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  Wait(100);
  Shot(*game, "paint-shot-response");
  // A wrong pot: the marker shows the one that was due.
  bot->ClickOn(*game->Item(bot->NotDue(game->Sequence())));
  Wait(300);
  Shot(*game, "paint-shot-wrong");
  for (int trial = 1; trial <= 9; ++trial) {
    PaintOnce(*game, "paint-shot-picture" + std::to_string(trial));
  }
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kIntoTheBag; });
  Wait(1200);
  Shot(*game, "paint-shot-clown");
}

// Every picture of the listing, finished: one run each, all right.
TEST_F(PaintShotsTest, EveryPictureFinished) {
  profile.roundsPerGame = 10;
  for (int day = 0; day < 5; ++day) {
    profile.gameDays[Scene::Paint] = day;
    profile.savedSpan[Scene::Paint] = 0;
    auto game = Start();
    const auto& paint = dynamic_cast<const CPaint&>(game->Board());
    while (!paint.Picture().visible || !paint.Picture().IsOnLastFrame()) {
      PaintOnce(*game, "");
      if (game->Phase() == CTrainingGame::kIntoTheBag) break;
    }
    Shot(*game, "paint-shot-finished" + std::to_string(day));
  }
}

TEST_F(PaintShotsTest, TheSeniorsRoom) {
  profile.options.senior = 1;
  profile.savedSpan[Scene::Paint] = 7;
  auto game = Start();
  Wait(100);
  Shot(*game, "paint-shot-senior-phase0");
  PaintOnce(*game, "paint-shot-senior-picture");
}

}  // namespace
