// The paint game in the build's runtime folder, played through the real
// scene on the virtual clock, with a picture of every phase saved in
// build/shots/: a colour named and shown in the visual cue, the picture
// after each right trial, the clown at the end, and the seniors' room.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "SceneTestBed.h"
#include "data/Profile.h"
#include "games/Paint.h"
#include "platform/NativePath.h"
#include "training/GameRegistry.h"
#include "training/TraineeBot.h"
#include "training/TrainingGame.h"

namespace {

namespace fs = std::filesystem;

class PaintShotsTest : public testing::Test, protected SceneTestBed {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELMORA_RUNTIME_DIR) / "gfx" / "paint")) {
      GTEST_SKIP() << "the runtime folder's assets are not built here";
    }
    previous_ = fs::current_path();
    shots_ = fs::path(VELMORA_RUNTIME_DIR).parent_path() / "shots";
    fs::create_directories(shots_);
    fs::current_path(VELMORA_RUNTIME_DIR);
    profiles_ = fs::temp_directory_path() / ("velmora-paint-shots-" + std::to_string(getpid()));
    fs::create_directories(profiles_);
    profile.profilesFolder = FromUtf8(profiles_.string()) + L"/";
    profile.name = L"Kim";
    profile.level = TrainingLevel::Medium;
    profile.options.visual = 1;
    profile.options.showcorrect = 1;
  }
  void TearDown() override {
    if (!previous_.empty()) fs::current_path(previous_);
    if (!profiles_.empty()) fs::remove_all(profiles_);
  }

  std::unique_ptr<CTrainingGame> Start() {
    auto game = std::make_unique<CTrainingGame>(services, *FindTrainingGame(Scene::Paint));
    window.SetScene(game.get());
    game->Load(back.Graphics(), back.Bitmap(), &profile);
    bot = std::make_unique<TraineeBot>(platform, window, *game);
    return game;
  }
  void Shot(CTrainingGame& game, const std::string& name) {
    game.Draw();
    EXPECT_TRUE(Sprite::SavePicture(back.Bitmap(), FromUtf8((shots_ / (name + ".png")).string()),
                                    Sprite::Encoder::Png));
  }
  void Wait(uint32_t ms) {
    bot->RunUntil([] { return false; }, ms);
  }
  // A right trial, shot once its stroke of paint is on the picture.
  void PaintOnce(CTrainingGame& game, const std::string& shot) {
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return game.Phase() == CTrainingGame::kRespond; });
    for (const int colour : game.Sequence()) bot->ClickOn(*game.Item(colour));
    Wait(700);
    if (!shot.empty()) Shot(game, shot);
  }

  Profile profile;
  std::unique_ptr<TraineeBot> bot;

 private:
  fs::path previous_, shots_, profiles_;
};

TEST_F(PaintShotsTest, ARunFromTheFirstColourToTheClown) {
  profile.roundsPerGame = 10;
  auto game = Start();
  Wait(100);
  Shot(*game, "paint-shot-phase0");
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kDemonstrate; });
  bot->RunUntil([&] {
    for (const auto& call : platform.audio.calls) {
      if (call.op == RecordingAudio::Op::Play &&
          call.path.find(L"\\colors\\") != std::wstring::npos) {
        return true;
      }
    }
    return false;
  });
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
