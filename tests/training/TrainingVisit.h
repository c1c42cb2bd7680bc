#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "SceneTestBed.h"
#include "app/SceneFactory.h"
#include "data/Profile.h"
#include "platform/NativePath.h"
#include "screens/Menu.h"
#include "training/GameRegistry.h"
#include "training/TraineeBot.h"
#include "training/TrainingGame.h"

// A trainee's visit through the real scenes as the frame loop runs them: the
// scene table builds the menu, a click on a game's card leads into the game,
// the trainee bot plays it to its end and the game hands back to the menu;
// the bag leads to the diploma. What the bot gave each game is counted, so a
// test can hold the profile's files and its trial log against it. The
// whole-day test and the soak over whole plans share it.
class TrainingVisit {
 public:
  using Answer = TraineeBot::Answer;

  // What the bot gave one game run, by answer and direction.
  struct Played {
    std::array<std::array<int, 2>, 3> answers{};  // [Answer][direction]
    // The same for spans the statistics have a place for (below 10).
    std::array<std::array<int, 2>, 3> tabled{};
    int Count(Answer answer) const { return answers[Index(answer)][0] + answers[Index(answer)][1]; }
    // Right trials, and wrong ones (time-outs too), as the statistics count them.
    int Right(int direction) const { return tabled[Index(Answer::Right)][direction]; }
    int Wrong(int direction) const {
      return tabled[Index(Answer::Wrong)][direction] + tabled[Index(Answer::TimeOut)][direction];
    }
    int Trials() const { return Count(Answer::Right) + Count(Answer::Wrong) + Count(Answer::TimeOut); }
    static size_t Index(Answer answer) { return static_cast<size_t>(answer); }
  };

  TrainingVisit(SceneTestBed& bed, Profile& profile) : bed_(bed), profile_(profile) {}
  // A game still open saves as it goes.
  ~TrainingVisit() { Leave(); }

  // Makes id's scene current, loaded and receiving input, as the loop does.
  CGameBase& Enter(SceneId id) {
    EXPECT_EQ(factory_.CreateScene(id, {}), SceneFactory::Outcome::Built) << id;
    CGameBase& scene = *factory_.Current();
    scene.Load(bed_.back.Graphics(), bed_.back.Bitmap(), &profile_);
    bed_.window.SetScene(&scene);
    return scene;
  }
  // Closes the current scene, as leaving it does.
  void Leave() { factory_.DestroyCurrent(); }

  // Runs frames of the current scene until it asks for another one; the scene it asks for.
  SceneId RunScene(CGameBase& scene, int frames = 100) {
    for (int frame = 0; frame < frames; ++frame) {
      bed_.platform.clock.Advance(TraineeBot::kFrameMs);
      InputEvent event;
      while (bed_.platform.display.PollEvent(event)) bed_.window.Dispatch(event);
      if (const SceneId next = scene.Update(); next != Scene::Stay) return next;
    }
    return Scene::Stay;
  }

  // Clicks the middle of sprite in the scene; the scene it then asks for.
  SceneId ClickIn(CGameBase& scene, const Sprite& sprite, int frames = 100) {
    bed_.platform.Click(static_cast<int>(sprite.CenterX()), static_cast<int>(sprite.CenterY()));
    return RunScene(scene, frames);
  }

  // Clicks game's card in the menu; the scene the menu then asks for.
  SceneId ChooseInMenu(CMenu& menu, int game) { return ClickIn(menu, menu.GameButton(game)); }

  // Plays the game's run to its end with the answer answerFor gives each
  // trial; a restless bot adds its stray clicks. Counts the game's verdicts,
  // which must be the answers given where the items have pictures; without
  // them the items have no size and lie on one another, so a click lands
  // wherever it lands, and only the counts must agree.
  Played PlayGame(CTrainingGame& game, const std::function<Answer(size_t trial)>& answerFor,
                  std::mt19937* restless = nullptr) {
    TraineeBot bot(bed_.platform, bed_.window, game);
    if (restless) bot.MakeRestless(*restless);
    Played played;
    for (size_t trial = 0; trial <= 10 * static_cast<size_t>(game.RoundCount()); ++trial) {
      // The next trial's start button, or the end of the run.
      bot.RunUntil([&] {
        return (game.Phase() == CTrainingGame::kWaitForStart && !game.Board().Entering()) ||
               game.Phase() == CTrainingGame::kIntoTheBag;
      });
      if (bot.Last() != Scene::Stay || game.Phase() != CTrainingGame::kWaitForStart) break;
      const Answer answer = answerFor(trial);
      const int direction = game.Direction();
      const int span = game.Span();
      const Answer verdict = bot.PlayTrial(answer);
      if (!Unseen(game)) {
        EXPECT_EQ(static_cast<int>(verdict), static_cast<int>(answer)) << "trial " << trial;
      }
      played.answers[Played::Index(verdict)][direction] += 1;
      if (span < Statistics::kSpans) played.tabled[Played::Index(verdict)][direction] += 1;
    }
    bot.RunUntil([] { return false; });
    EXPECT_EQ(bot.Last(), Scene::Menu) << "the run ends in the menu";
    return played;
  }

  // The game's items have no pictures.
  static bool Unseen(const CTrainingGame& game) {
    for (int item = 0; game.Item(item); ++item) {
      if (game.Item(item)->pictureWidth > 0) return false;
    }
    return true;
  }

  // The trial log's lines counted by game word, training day and result word.
  using LogKey = std::tuple<std::string, int, std::string>;
  static std::map<LogKey, int> TrialLogCounts(const std::filesystem::path& log) {
    std::map<LogKey, int> counts;
    std::ifstream in(log);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
      std::vector<std::string> cells;
      std::stringstream cellsOf(line);
      for (std::string cell; std::getline(cellsOf, cell, ',');) cells.push_back(cell);
      if (cells.size() >= 9) counts[{cells[1], std::stoi(cells[2]), cells[8]}] += 1;
    }
    return counts;
  }
  static int LogCount(const std::map<LogKey, int>& counts, const LogKey& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  }

  // The trials a game's day put into the statistics, summed over the spans:
  // right forward, right backward, wrong forward, wrong backward.
  static std::array<int, 4> Counted(const Statistics& statistics, int dayIndex, int game) {
    static constexpr Statistics::Table kTables[] = {
        Statistics::kRightForward, Statistics::kRightBackward, Statistics::kWrongForward,
        Statistics::kWrongBackward};
    std::array<int, 4> counted{};
    for (int t = 0; t < 4; ++t) {
      for (int span = 0; span < Statistics::kSpans; ++span) {
        counted[t] += statistics.At(kTables[t], dayIndex, game, span);
      }
    }
    return counted;
  }
  static std::array<int, 4> Expected(const Played& played) {
    return {played.Right(0), played.Right(1), played.Wrong(0), played.Wrong(1)};
  }

 private:
  SceneTestBed& bed_;
  Profile& profile_;
  SceneFactory factory_{MakeScene, bed_.services};
};
