#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/SceneId.h"
#include "training/TrainingBoard.h"

// One training game: what the menu, the scene factory, the statistics and
// the assets test need to know of it. Adding a game means its board class,
// its row in the registry and its assets.
struct GameEntry {
  SceneId id;  // also its number in the profile and the statistics
  // Names its intro, end sound, spoken instructions and trial-log lines: "cans".
  const wchar_t* word;
  std::function<std::unique_ptr<TrainingBoard>()> makeBoard;
  // Saved spans that together reach every layout of the board, for the assets test.
  std::vector<int> layoutSpans;
  // The folder of its spoken instructions when it is not word.
  const wchar_t* speechWord = nullptr;
};

// Every training game that exists, by number.
const std::vector<GameEntry>& TrainingGames();
// The game of a scene id; nullptr when it is no training game or not built yet.
const GameEntry* FindTrainingGame(SceneId id);
