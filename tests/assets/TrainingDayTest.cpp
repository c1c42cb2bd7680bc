// A whole training day as a trainee lives it: from the menu into every game
// of the daily plan in turn, each played to its end by the trainee bot on the
// virtual clock with right, wrong and timed-out answers, and back to the
// menu, which then shows the day complete and the bag. The scenes run in the
// build's runtime folder with their real pictures, sounds and tables; the
// profile lives in a temporary folder and is read back from its files.
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "RuntimeGameTest.h"
#include "app/SceneFactory.h"
#include "screens/Menu.h"

namespace {

namespace fs = std::filesystem;
using Answer = TraineeBot::Answer;

// What the bot gave one game: trials judged right and wrong, by direction.
struct Played {
  std::array<int, 2> right{}, wrong{};  // [direction]
  int trials() const { return right[0] + right[1] + wrong[0] + wrong[1]; }
};

class TrainingDayTest : public RuntimeGameTest {
 protected:
  void SetUp() override {
    RuntimeGameTest::SetUp();
    if (IsSkipped()) return;
    profile.roundsPerGame = 4;
    profile.now = [] { return std::time_t{1797076800}; };  // 2026-12-12
    ASSERT_TRUE(profile.Save(true, true, true));
    ASSERT_TRUE(profile.AdvanceDay());
  }
  void TearDown() override {
    factory_.DestroyCurrent();  // a game saves as it goes
    RuntimeGameTest::TearDown();
  }

  // Makes id's scene current, loaded and receiving input, as the loop does.
  CGameBase& Enter(SceneId id) {
    EXPECT_EQ(factory_.CreateScene(id, {}), SceneFactory::Outcome::Built) << id;
    CGameBase& scene = *factory_.Current();
    scene.Load(back.Graphics(), back.Bitmap(), &profile);
    window.SetScene(&scene);
    return scene;
  }

  // Clicks game's card in the menu; the scene the menu then asks for.
  SceneId ChooseInMenu(CMenu& menu, int game) {
    const Sprite& card = menu.GameButton(game);
    platform.Click(static_cast<int>(card.CenterX()), static_cast<int>(card.CenterY()));
    for (int frame = 0; frame < 100; ++frame) {
      platform.clock.Advance(TraineeBot::kFrameMs);
      InputEvent event;
      while (platform.display.PollEvent(event)) window.Dispatch(event);
      if (const SceneId next = menu.Update(); next != Scene::Stay) return next;
    }
    return Scene::Stay;
  }

  // Plays the game's run to its end with answers cycling through a pattern
  // that starts at offset, so each game meets every kind of answer.
  Played PlayGame(CTrainingGame& game, const GameEntry& entry, size_t offset) {
    static const Answer kPattern[] = {Answer::Right, Answer::Right, Answer::Wrong,
                                      Answer::Right, Answer::TimeOut};
    TraineeBot bot(platform, window, game);
    Played played;
    for (size_t trial = 0;; ++trial) {
      // The next trial's start button, or the end of the run.
      bot.RunUntil([&] {
        return (game.Phase() == CTrainingGame::kWaitForStart && !game.Board().Entering()) ||
               game.Phase() == CTrainingGame::kIntoTheBag;
      });
      if (bot.Last() != Scene::Stay || game.Phase() != CTrainingGame::kWaitForStart) break;
      const Answer answer = kPattern[(offset + trial) % std::size(kPattern)];
      const int direction = game.Direction();
      bot.PlayTrial(answer);
      (answer == Answer::Right ? played.right : played.wrong)[direction] += 1;
    }
    bot.RunUntil([] { return false; });
    EXPECT_EQ(bot.Last(), Scene::Menu) << ToUtf8(entry.word);
    return played;
  }

  SceneFactory factory_{MakeScene, services};
};

// The trial log's lines by game word and result word.
std::map<std::string, std::map<std::string, int>> TrialLogCounts(const fs::path& log) {
  std::map<std::string, std::map<std::string, int>> counts;
  std::ifstream in(log);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream cellsOf(line);
    for (std::string cell; std::getline(cellsOf, cell, ',');) cells.push_back(cell);
    if (cells.size() >= 9) counts[cells[1]][cells[8]] += 1;
  }
  return counts;
}

TEST_F(TrainingDayTest, EveryGameOfTheDayIsPlayedFromTheMenuAndTheDayEndsComplete) {
  std::map<SceneId, Played> played;
  auto* menu = dynamic_cast<CMenu*>(&Enter(Scene::Menu));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->DayComplete());
  for (const GameEntry& entry : TrainingGames()) {
    ASSERT_TRUE(menu->IsDue(entry.id)) << ToUtf8(entry.word);
    ASSERT_EQ(ChooseInMenu(*menu, entry.id), entry.id) << ToUtf8(entry.word);
    auto* game = dynamic_cast<CTrainingGame*>(&Enter(entry.id));
    ASSERT_NE(game, nullptr);
    played[entry.id] = PlayGame(*game, entry, played.size());
    menu = dynamic_cast<CMenu*>(&Enter(Scene::Menu));  // the game saves as it goes
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->IsDue(entry.id)) << ToUtf8(entry.word);
  }
  EXPECT_EQ(played.size(), 9u) << "the daily plan has nine games";
  EXPECT_TRUE(menu->DayComplete());
  menu->Draw();

  // What the files say once read back.
  Profile stored;
  stored.profilesFolder = profile.profilesFolder;
  stored.name = L"Kim";
  ASSERT_TRUE(stored.Load(true, true, true));
  EXPECT_EQ(stored.trainingDay, 1);
  const auto logged = TrialLogCounts(ProfilesFolder() / "Kim.csv");
  for (const auto& [id, game] : played) {
    const std::string word = ToUtf8(FindTrainingGame(id)->word);
    SCOPED_TRACE(word);
    EXPECT_EQ(stored.gameDays[id], 1);
    EXPECT_GE(game.trials(), profile.roundsPerGame);
    std::array<int, 4> counted{};
    const Statistics::Table tables[] = {Statistics::kRightForward, Statistics::kRightBackward,
                                        Statistics::kWrongForward, Statistics::kWrongBackward};
    for (int t = 0; t < 4; ++t) {
      for (int span = 0; span < Statistics::kSpans; ++span) {
        counted[t] += stored.statistics.At(tables[t], 0, id, span);
      }
    }
    EXPECT_EQ(counted, (std::array<int, 4>{game.right[0], game.right[1], game.wrong[0],
                                           game.wrong[1]}));
    const auto& results = logged.count(word) ? logged.at(word) : std::map<std::string, int>{};
    const int loggedWrong =
        (results.count("wrong") ? results.at("wrong") : 0) +
        (results.count("time-out") ? results.at("time-out") : 0);
    EXPECT_EQ(results.count("right") ? results.at("right") : 0, game.right[0] + game.right[1]);
    EXPECT_EQ(loggedWrong, game.wrong[0] + game.wrong[1]);
  }
  EXPECT_GT(stored.coinBalance, 0) << "the runs' coins went into the bag";
}

}  // namespace
