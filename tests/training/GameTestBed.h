#pragma once
#include <memory>

#include "screens/ProfileScreenTestBed.h"
#include "training/GameRegistry.h"
#include "training/TraineeBot.h"
#include "training/TrainingGame.h"

// A training game on the headless test bed and a trainee bot to play it: the
// trainee Kim, at the middle level, eight rounds a game.
struct GameTestBed : ProfileScreenTestBed {
  GameTestBed() {
    profile.name = L"Kim";
    profile.level = TrainingLevel::Medium;
    profile.roundsPerGame = 8;
  }
  std::unique_ptr<CTrainingGame> StartGame(const GameEntry& entry) {
    auto game = OpenGame(entry);
    bot = std::make_unique<TraineeBot>(platform, window, *game);
    return game;
  }

  std::unique_ptr<TraineeBot> bot;
};
