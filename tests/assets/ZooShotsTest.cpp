// The zoo in the build's runtime folder, played through the real scene on
// the virtual clock, with pictures of what a run by keys cannot be sure to
// reach saved in build/shots/: all ten animals out, one moving; the marker
// on the animal that was due after a wrong click; the surprise flying across.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SceneTestBed.h"
#include "data/Profile.h"
#include "platform/NativePath.h"
#include "training/GameRegistry.h"
#include "training/TraineeBot.h"
#include "training/TrainingGame.h"

namespace {

namespace fs = std::filesystem;

class ZooShotsTest : public testing::Test, protected SceneTestBed {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELMORA_RUNTIME_DIR) / "gfx" / "zoo")) {
      GTEST_SKIP() << "the runtime folder's assets are not built here";
    }
    previous_ = fs::current_path();
    shots_ = fs::path(VELMORA_RUNTIME_DIR).parent_path() / "shots";
    fs::create_directories(shots_);
    fs::current_path(VELMORA_RUNTIME_DIR);
    profiles_ = fs::temp_directory_path() / ("velmora-zoo-shots-" + std::to_string(getpid()));
    fs::create_directories(profiles_);
    profile.profilesFolder = FromUtf8(profiles_.string()) + L"/";
    profile.name = L"Kim";
    profile.level = TrainingLevel::Hard;  // all ten animals out
    profile.roundsPerGame = 2;
    profile.options.showcorrect = 1;
    profile.options.reward = 1;
  }
  void TearDown() override {
    if (!previous_.empty()) fs::current_path(previous_);
    if (!profiles_.empty()) fs::remove_all(profiles_);
  }
  // A run that ends with the given surprise: the random draw is tried with
  // one seed after another until it gives it.
  std::unique_ptr<CTrainingGame> StartWithSurprise(bool bird) {
    for (unsigned seed = 1;; ++seed) {
      std::srand(seed);
      profile.gameDays[Scene::Zoo] = 12;  // late enough in the plan for a surprise
      auto game = std::make_unique<CTrainingGame>(services, *FindTrainingGame(Scene::Zoo));
      window.SetScene(game.get());
      game->Load(back.Graphics(), back.Bitmap(), &profile);
      const bool found = game->SurpriseReward() && (game->Surprise().x < 0) == bird;
      if (found || seed > 200) {
        bot = std::make_unique<TraineeBot>(platform, window, *game);
        return game;
      }
    }
  }
  void Shot(CTrainingGame& game, const std::string& name) {
    game.Draw();
    EXPECT_TRUE(Sprite::SavePicture(back.Bitmap(), FromUtf8((shots_ / (name + ".png")).string()),
                                    Sprite::Encoder::Png));
  }
  void Wait(uint32_t ms) {
    bot->RunUntil([] { return false; }, ms);
  }

  Profile profile;
  std::unique_ptr<TraineeBot> bot;

 private:
  fs::path previous_, shots_, profiles_;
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
