// The games of spoken numbers in the build's runtime folder, played through
// the real scenes on the virtual clock, with a picture of every phase saved
// in build/shots/, including those a run by keys cannot be sure to reach
// (the horrors after a right answer, the surprise at the end).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SceneTestBed.h"
#include "data/Profile.h"
#include "games/GhostHouse.h"
#include "games/Treasure.h"
#include "platform/NativePath.h"
#include "training/GameRegistry.h"
#include "training/TraineeBot.h"
#include "training/TrainingGame.h"

namespace {

namespace fs = std::filesystem;

class SpokenNumberShotsTest : public testing::Test, protected SceneTestBed {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELMORA_RUNTIME_DIR) / "gfx" / "treasure")) {
      GTEST_SKIP() << "the runtime folder's assets are not built here";
    }
    previous_ = fs::current_path();
    shots_ = fs::path(VELMORA_RUNTIME_DIR).parent_path() / "shots";
    fs::create_directories(shots_);
    fs::current_path(VELMORA_RUNTIME_DIR);
    profiles_ = fs::temp_directory_path() / ("velmora-shots-" + std::to_string(getpid()));
    fs::create_directories(profiles_);
    profile.profilesFolder = FromUtf8(profiles_.string()) + L"/";
    profile.name = L"Kim";
    profile.level = TrainingLevel::Medium;
    profile.roundsPerGame = 2;
    profile.options.visual = 1;
    profile.options.reward = 1;
    profile.gameDays[Scene::Treasure] = 12;  // late enough in the plan for a surprise
  }
  void TearDown() override {
    if (!previous_.empty()) fs::current_path(previous_);
    if (!profiles_.empty()) fs::remove_all(profiles_);
  }

  // A run of game that ends with a surprise: the random draw is tried with
  // one seed after another until it gives one.
  std::unique_ptr<CTrainingGame> StartWithSurprise(SceneId id) {
    for (unsigned seed = 1;; ++seed) {
      std::srand(seed);
      auto game = std::make_unique<CTrainingGame>(services, *FindTrainingGame(id));
      window.SetScene(game.get());
      game->Load(back.Graphics(), back.Bitmap(), &profile);
      if (game->SurpriseReward() || seed > 200) {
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
  // Until a number has been said, and a little more.
  void WaitForANumber() {
    bot->RunUntil([&] {
      for (const auto& call : platform.audio.calls) {
        if (call.op == RecordingAudio::Op::Play &&
            call.path.find(L"\\numbers\\") != std::wstring::npos) {
          return true;
        }
      }
      return false;
    });
    Wait(300);
  }

  Profile profile;
  std::unique_ptr<TraineeBot> bot;

 private:
  fs::path previous_, shots_, profiles_;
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
