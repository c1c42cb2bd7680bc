/*
 * Lists each training game once, with its scene id, its folder word, a factory that makes a fresh
 * board and a list of numbers, and looks a game up by scene id.
 */
#include "training/GameRegistry.h"

#include "games/Cans.h"
#include "games/GhostHouse.h"
#include "games/Treasure.h"
#include "games/ParisWheel.h"
#include "games/ThePond.h"
#include "games/Space.h"
#include "games/TheCircle.h"
#include "games/Paint.h"
#include "games/Zoo.h"

// One row per game that exists; a game joins the program here.
const std::vector<GameEntry>& TrainingGames() {
  // A function-local static built on the first call, so pointers handed out by FindTrainingGame
  // stay valid for the rest of the program.
  static const std::vector<GameEntry> games = {
      {Scene::Cans, L"cans", [] { return std::make_unique<CCans>(); }, {0, 6, 9}},
      {Scene::Treasure,
       L"treasure",
       [] { return std::make_unique<CTreasure>(); },
       {0, 9},
       L"treasurechest"},
      {Scene::GhostHouse, L"ghosthouse", [] { return std::make_unique<CGhostHouse>(); }, {0, 9}},
      {Scene::ParisWheel, L"pariswheel", [] { return std::make_unique<CParisWheel>(); }, {0, 8}},
      {Scene::ThePond, L"thepond", [] { return std::make_unique<CThePond>(); }, {0, 11}},
      {Scene::TheCircle, L"thecircle", [] { return std::make_unique<CTheCircle>(); }, {0}},
      {Scene::Space, L"space", [] { return std::make_unique<CSpace>(); }, {0, 11}},
      {Scene::Paint, L"paint", [] { return std::make_unique<CPaint>(); }, {0, 6, 9}},
      {Scene::Zoo, L"zoo", [] { return std::make_unique<CZoo>(); }, {0, 11}},
  };
  return games;
}

const GameEntry* FindTrainingGame(SceneId id) {
  // A linear search in table order; an id with no row gives nullptr.
  for (const GameEntry& game : TrainingGames()) {
    if (game.id == id) return &game;
  }
  return nullptr;
}
