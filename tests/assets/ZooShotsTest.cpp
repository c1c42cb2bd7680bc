// The zoo in the build's runtime folder, played through the real scene on
// the virtual clock, with pictures of what a run by keys cannot be sure to
// reach saved in build/shots/: all ten animals out, one moving; the marker
// on the animal that was due after a wrong click; the surprise flying across.
#include <string>

#include "RuntimeGameTest.h"

namespace {

class ZooShotsTest : public RuntimeGameTest {
 protected:
  void SetUp() override {
    RuntimeGameTest::SetUp();
    if (IsSkipped()) return;
    profile.level = TrainingLevel::Hard;  // all ten animals out
    profile.roundsPerGame = 2;
    profile.options.showcorrect = 1;
    profile.options.reward = 1;
    profile.gameDays[Scene::Zoo] = 12;  // late enough in the plan for a surprise
  }
  // A run that ends with the bird (flying in from the left) or the bee.
  std::unique_ptr<CTrainingGame> StartWithSurprise(bool bird) {
    return RuntimeGameTest::StartWithSurprise(
        Scene::Zoo, [bird](const CTrainingGame& game) { return (game.Surprise().x < 0) == bird; });
  }
};

TEST_F(ZooShotsTest, ARunWithTheBird) {
  auto game = StartWithSurprise(true);
  ASSERT_TRUE(game->SurpriseReward());
  platform.PressKey(Key::Return);
  // The first animal moves after 1 s, the instruction and 2 s.
  bot->RunUntil([&] { return game->Item(game->Sequence()[0])->frameIndex != 0; });
  Wait(150);
  Shot(*game, "zoo-shot-moving");
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  const std::vector<int> sequence = game->Sequence();
  bot->ClickOn(*game->Item(sequence.back()));
  ASSERT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
  Shot(*game, "zoo-shot-verdict");
  bot->PlayTrial(TraineeBot::Answer::Right);
  ASSERT_EQ(game->Phase(), CTrainingGame::kIntoTheBag);
  Wait(1800);
  Shot(*game, "zoo-shot-bird");
}

TEST_F(ZooShotsTest, ARunWithTheBee) {
  profile.roundsPerGame = 1;
  auto game = StartWithSurprise(false);
  ASSERT_TRUE(game->SurpriseReward());
  bot->PlayTrial(TraineeBot::Answer::Right);
  ASSERT_EQ(game->Phase(), CTrainingGame::kIntoTheBag);
  Wait(1800);
  Shot(*game, "zoo-shot-bee");
}

}  // namespace
