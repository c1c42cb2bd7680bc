// A whole training day as a trainee lives it: from the menu into every game
// of the daily plan in turn, each played to its end by the trainee bot on the
// virtual clock with right, wrong and timed-out answers, and back to the
// menu, which then shows the day complete and the bag. The scenes run in the
// build's runtime folder with their real pictures, sounds and tables; the
// profile lives in a temporary folder and is read back from its files.
#include <map>
#include <string>

#include "RuntimeGameTest.h"
#include "training/TrainingVisit.h"

namespace {

using Answer = TraineeBot::Answer;
using Played = TrainingVisit::Played;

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
    visit_.Leave();  // a game saves as it goes
    RuntimeGameTest::TearDown();
  }

  TrainingVisit visit_{*this, profile};
};

TEST_F(TrainingDayTest, EveryGameOfTheDayIsPlayedFromTheMenuAndTheDayEndsComplete) {
  // Answers cycle through a pattern that starts at a game's own offset, so
  // each game meets every kind of answer.
  static const Answer kPattern[] = {Answer::Right, Answer::Right, Answer::Wrong, Answer::Right,
                                    Answer::TimeOut};
  std::map<SceneId, Played> played;
  auto* menu = dynamic_cast<CMenu*>(&visit_.Enter(Scene::Menu));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->DayComplete());
  for (const GameEntry& entry : TrainingGames()) {
    ASSERT_TRUE(menu->IsDue(entry.id)) << ToUtf8(entry.word);
    ASSERT_EQ(visit_.ChooseInMenu(*menu, entry.id), entry.id) << ToUtf8(entry.word);
    auto* game = dynamic_cast<CTrainingGame*>(&visit_.Enter(entry.id));
    ASSERT_NE(game, nullptr);
    const size_t offset = played.size();
    played[entry.id] = visit_.PlayGame(
        *game, [offset](size_t trial) { return kPattern[(offset + trial) % std::size(kPattern)]; });
    menu = dynamic_cast<CMenu*>(&visit_.Enter(Scene::Menu));  // the game saves as it goes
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
  const auto logged = TrainingVisit::TrialLogCounts(ProfilesFolder() / "Kim.csv");
  for (const auto& [id, game] : played) {
    const std::string word = ToUtf8(FindTrainingGame(id)->word);
    SCOPED_TRACE(word);
    EXPECT_EQ(stored.gameDays[id], 1);
    EXPECT_GE(game.Trials(), profile.roundsPerGame);
    EXPECT_EQ(TrainingVisit::Counted(stored.statistics, 0, id), TrainingVisit::Expected(game));
    EXPECT_EQ(TrainingVisit::LogCount(logged, {word, 1, "right"}), game.Count(Answer::Right));
    EXPECT_EQ(TrainingVisit::LogCount(logged, {word, 1, "wrong"}), game.Count(Answer::Wrong));
    EXPECT_EQ(TrainingVisit::LogCount(logged, {word, 1, "time-out"}),
              game.Count(Answer::TimeOut));
  }
  EXPECT_GT(stored.coinBalance, 0) << "the runs' coins went into the bag";
}

}  // namespace
