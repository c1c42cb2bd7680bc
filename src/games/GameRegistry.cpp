#include "training/GameRegistry.h"

#include "games/Cans.h"
#include "games/Space.h"
#include "games/TheCircle.h"

// One row per game that exists; a game joins the program here.
const std::vector<GameEntry>& TrainingGames() {
  static const std::vector<GameEntry> games = {
      {Scene::Cans, L"cans", [] { return std::make_unique<CCans>(); }, {0, 6, 9}},
      {Scene::TheCircle, L"thecircle", [] { return std::make_unique<CTheCircle>(); }, {0}},
      {Scene::Space, L"space", [] { return std::make_unique<CSpace>(); }, {0, 11}},
  };
  return games;
}

const GameEntry* FindTrainingGame(SceneId id) {
  for (const GameEntry& game : TrainingGames()) {
    if (game.id == id) return &game;
  }
  return nullptr;
}
