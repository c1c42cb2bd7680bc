#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "SceneTestBed.h"
#include "data/Profile.h"
#include "platform/NativePath.h"
#include "training/GameRegistry.h"
#include "training/TraineeBot.h"
#include "training/TrainingGame.h"

// Games played through their real scenes in the build's runtime folder, with
// its real pictures, sounds and tables, on the virtual clock. The runtime
// folder is the working folder; the trainee Kim (middle level) keeps their
// files in a temporary folder of the test's own; pictures of chosen moments
// go to build/shots/. Tests skip where the runtime's assets are not built.
class RuntimeGameTest : public testing::Test, protected SceneTestBed {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    if (!fs::exists(fs::path(VELMORA_RUNTIME_DIR) / "gfx" / "menu")) {
      GTEST_SKIP() << "the runtime folder's assets are not built here";
    }
    previous_ = fs::current_path();
    shots_ = fs::path(VELMORA_RUNTIME_DIR).parent_path() / "shots";
    fs::create_directories(shots_);
    fs::current_path(VELMORA_RUNTIME_DIR);
    std::string pattern = (fs::temp_directory_path() / "velmora-runtime-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    profiles_ = pattern;
    profile.profilesFolder = FromUtf8(profiles_.string()) + L"/";
    profile.name = L"Kim";
    profile.level = TrainingLevel::Medium;
  }
  void TearDown() override {
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    if (!profiles_.empty()) std::filesystem::remove_all(profiles_);
  }

  // Loads the game of id on the bed, with the trainee bot to play it.
  std::unique_ptr<CTrainingGame> StartGame(SceneId id) {
    auto game = std::make_unique<CTrainingGame>(services, *FindTrainingGame(id));
    window.SetScene(game.get());
    game->Load(back.Graphics(), back.Bitmap(), &profile);
    bot = std::make_unique<TraineeBot>(platform, window, *game);
    return game;
  }
  // A run of game id that ends with a surprise for which wanted holds: the
  // random draw is tried with one seed after another until it gives one.
  std::unique_ptr<CTrainingGame> StartWithSurprise(
      SceneId id, const std::function<bool(const CTrainingGame&)>& wanted = nullptr) {
    const int days = profile.gameDays[id];  // each run left counts a day
    for (unsigned seed = 1;; ++seed) {
      std::srand(seed);
      profile.gameDays[id] = days;
      auto game = StartGame(id);
      if ((game->SurpriseReward() && (!wanted || wanted(*game))) || seed > 200) return game;
    }
  }
  // Draws the game's frame and saves it as build/shots/<name>.png.
  void Shot(CTrainingGame& game, const std::string& name) {
    game.Draw();
    EXPECT_TRUE(Sprite::SavePicture(back.Bitmap(), FromUtf8((shots_ / (name + ".png")).string()),
                                    Sprite::Encoder::Png));
  }
  void Wait(uint32_t ms) {
    bot->RunUntil([] { return false; }, ms);
  }
  // Plays on until a file whose path holds part has started playing.
  void WaitUntilPlayed(const std::wstring& part) {
    bot->RunUntil([&] {
      for (const auto& call : platform.audio.calls) {
        if (call.op == RecordingAudio::Op::Play && call.path.find(part) != std::wstring::npos)
          return true;
      }
      return false;
    });
  }
  const std::filesystem::path& ProfilesFolder() const { return profiles_; }

  Profile profile;
  std::unique_ptr<TraineeBot> bot;

 private:
  std::filesystem::path previous_, shots_, profiles_;
};
