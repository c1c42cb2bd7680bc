// Whole training plans, played as three trainees would play them over weeks
// of calendar days: levels 1, 2 and 3 with plans of 15, 20 and 25 days, every
// game every day through the real menu and games, with random right, wrong
// and timed-out answers and stray clicks (on nothing, doubled, during the
// demonstration), dates that sometimes skip days, and a visit to the diploma
// whenever the menu offers the bag, where the coins buy stickers. After every
// date each trainee's files must load again as they were left, and their
// statistics, coins, days, diplomas and trial log must agree with what was
// played. The scenes run in a temporary folder holding only the shipped
// tables and languages: the games go without pictures and sounds (the
// menu's cards and the diploma get stand-in pictures, so there are cards to
// tell apart, a bag to click and something to buy). The seed is printed; VELMORA_SOAK_SEED chooses another and
// VELMORA_SOAK_PLANS plays that many seeds in a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "SceneTestBed.h"
#include "TestFolder.h"
#include "TestPictures.h"
#include "screens/Diploma.h"
#include "training/TrainingVisit.h"

namespace {

namespace fs = std::filesystem;
using Answer = TraineeBot::Answer;
using Played = TrainingVisit::Played;

constexpr unsigned kDefaultSeed = 20261213;
constexpr std::time_t kFirstDate = 1797076800;  // 2026-12-12, noon
constexpr std::time_t kOneDay = 24 * 60 * 60;

unsigned EnvironmentNumber(const char* name, unsigned fallback) {
  const char* text = std::getenv(name);
  return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

// Everything a profile's files hold, to compare a reload with what was left.
auto Stored(const Profile& p) {
  const Options& o = p.options;
  std::vector<int32_t> statistics;
  for (int table = 0; table < Statistics::kTables; ++table) {
    for (int day = 0; day < Statistics::kDays; ++day) {
      for (int game = 0; game < Statistics::kGameRows; ++game) {
        for (int span = 0; span < Statistics::kSpans; ++span) {
          statistics.push_back(
              p.statistics.At(static_cast<Statistics::Table>(table), day, game, span));
        }
      }
    }
  }
  std::vector<std::wstring> dates(p.dayDates.begin(), p.dayDates.begin() + Profile::kStoredDates);
  return std::make_tuple(
      p.password, p.level, p.gender, p.spareText, p.lastDayDate, p.lastDiplomaDate, dates,
      p.spareNumber, p.trainingDay, p.gameDays, p.savedSpan, p.savedDirection, p.coinBalance,
      p.roundsPerGame, p.planDays,
      std::make_tuple(o.sound, o.music, o.usestop, o.senior, o.userabbit, o.reward,
                      o.showcorrect, o.onecontact, o.extraframe, o.gameEnabled, o.scantime,
                      o.realSetting, o.visual),
      statistics);
}
using StoredValues = decltype(Stored(std::declval<Profile>()));

// One trainee of the soak, and what the bot has done for them so far.
struct Trainee {
  Trainee(std::wstring name, TrainingLevel level, int planDays)
      : name(std::move(name)), level(level), planDays(planDays) {}

  std::wstring name;
  TrainingLevel level;
  int planDays;
  int daysDone = 0;
  int coins = 0;
  bool planOver = false;  // the date after the last day has been seen
  std::map<std::pair<int, int>, Played> played;  // [day index, game]
  std::map<TrainingVisit::LogKey, int> logged;
  std::map<int, std::vector<DiplomaSticker>> diplomas;  // by kind, as last left
  StoredValues left;                                    // the profile as the visit left it
};

class PlanSoakTest : public testing::Test, protected SceneTestBed {
 protected:
  // The shipped tables and languages, and the diploma's stand-in pictures;
  // made before the profile, which reads the languages.
  struct Files {
    explicit Files(const TestFolder& folder) {
      fs::copy(VELMORA_SOURCE_DATA_DIR, folder.Root() / "data", fs::copy_options::recursive);
      fs::create_directories(folder.Root() / "data" / "profiles");
      for (int game = 1; game <= 9; ++game) {
        for (const char* look : {"a", "b", "c"}) {
          WritePicture(folder, "gfx/menu/game0" + std::to_string(game) + look + ".png", 150, 150,
                       0.3, 0.6, 0.3);
        }
      }
      WritePicture(folder, "gfx/diploma/bag0.png", 90, 110, 0.6, 0.4, 0.2);
      WritePicture(folder, "gfx/diploma/bag1.png", 90, 110, 0.6, 0.4, 0.2);
      for (int kind = 0; kind < CDiploma::kKinds; ++kind) {
        const std::string at = "gfx/diploma/" + std::to_string(kind) + "/";
        WritePicture(folder, at + "background.png", 500, 400, 1, 1, 0.9);
        for (int item = 0; item < 4; ++item) {
          WritePicture(folder, at + "item" + std::to_string(item) + ".png", 30 + 20 * item, 50,
                       0.2 * item, 0.5, 0.8);
        }
      }
    }
  };

  void SetUp() override {
    profile_->now = [this] { return date_; };
    profile_->profilesFolder = FromUtf8((folder_.Root() / "data" / "profiles").string()) + L"/";
  }

  // A new trainee, stored as the new-profile screen stores one.
  void Create(Trainee& trainee) {
    Profile& p = *profile_;
    p.ResetForLoading();
    p.name = trainee.name;
    p.level = trainee.level;
    p.roundsPerGame = 7 + static_cast<int>(trainee.level);
    p.planDays = trainee.planDays;
    ASSERT_TRUE(p.Save(true, true, true));
    trainee.left = Stored(p);
  }

  // Logs in as the login screen does; what the new date made of the plan.
  bool LogIn(const Trainee& trainee) {
    profile_->name = trainee.name;
    profile_->ResetForLoading();
    profile_->Load(true, true, true);
    return profile_->AdvanceDay();
  }

  // One calendar date of a trainee: log in, play every game in a random
  // order, visit the diploma, and log in again the same date now and then.
  void TrainOneDate(Trainee& trainee) {
    SCOPED_TRACE(ToUtf8(trainee.name) + " on training day " +
                 std::to_string(trainee.daysDone + 1));
    const bool planGoesOn = LogIn(trainee);
    Profile& p = *profile_;
    const bool newDay = trainee.daysDone < trainee.planDays;
    EXPECT_EQ(planGoesOn, trainee.daysDone + 1 < trainee.planDays);
    EXPECT_EQ(p.trainingDay, std::min(trainee.daysDone + 1, trainee.planDays))
        << "one training day per date, however many dates passed";
    if (newDay && p.trainingDay < p.planDays) {
      EXPECT_EQ(p.dayDates[p.trainingDay], p.Today());
    }

    TrainingVisit visit(*this, p);
    auto* menu = dynamic_cast<CMenu*>(&visit.Enter(Scene::Menu));
    ASSERT_NE(menu, nullptr);
    std::vector<int> games;
    for (const GameEntry& entry : TrainingGames()) {
      EXPECT_EQ(menu->IsDue(entry.id), newDay) << ToUtf8(entry.word);
      games.push_back(entry.id);
    }
    if (newDay) {
      std::shuffle(games.begin(), games.end(), random_);
      for (const int id : games) {
        menu = PlayFromMenu(visit, *menu, trainee, id);
        ASSERT_NE(menu, nullptr);
      }
      ++trainee.daysDone;
    } else {
      trainee.planOver = true;  // the plan is done: the menu offers nothing more to play
    }
    ASSERT_TRUE(menu->DayComplete()) << "the bag is offered once every game is played";
    menu = VisitDiploma(visit, *menu, trainee);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->DayComplete()) << "the bag is gone for the rest of the date";
    visit.Leave();
    trainee.left = Stored(p);

    if (random_() % 4 == 0) {  // back again the same date: nothing new
      LogIn(trainee);
      EXPECT_EQ(p.trainingDay, std::min(trainee.daysDone, trainee.planDays));
      auto* again = dynamic_cast<CMenu*>(&visit.Enter(Scene::Menu));
      ASSERT_NE(again, nullptr);
      for (const GameEntry& entry : TrainingGames()) EXPECT_FALSE(again->IsDue(entry.id));
      EXPECT_FALSE(again->DayComplete());
      visit.Leave();
    }
  }

  // Plays game id from its card and counts what the bot gave it; the menu after it.
  CMenu* PlayFromMenu(TrainingVisit& visit, CMenu& menu, Trainee& trainee, int id) {
    const std::string word = ToUtf8(FindTrainingGame(id)->word);
    SCOPED_TRACE(word);
    EXPECT_EQ(visit.ChooseInMenu(menu, id), id);
    auto* game = dynamic_cast<CTrainingGame*>(&visit.Enter(id));
    if (!game) return nullptr;
    const Played played = visit.PlayGame(
        *game,
        [this](size_t) {
          const unsigned draw = random_() % 100;
          return draw < 60 ? Answer::Right : draw < 90 ? Answer::Wrong : Answer::TimeOut;
        },
        &random_);
    EXPECT_EQ(played.Trials(), profile_->roundsPerGame);
    const int day = trainee.daysDone + 1;
    trainee.played[{day - 1, id}] = played;
    trainee.coins += played.Count(Answer::Right);
    trainee.logged[{word, day, "right"}] += played.Count(Answer::Right);
    trainee.logged[{word, day, "wrong"}] += played.Count(Answer::Wrong);
    trainee.logged[{word, day, "time-out"}] += played.Count(Answer::TimeOut);
    trials_ += played.Trials();
    auto* after = dynamic_cast<CMenu*>(&visit.Enter(Scene::Menu));  // the game saves as it goes
    if (after) {
      EXPECT_FALSE(after->IsDue(id));
    }
    return after;
  }

  // Through the bag to the diploma: buys stickers while the coins last and
  // puts them on the diploma, moves some, takes one back to the column now
  // and then, and leaves by Escape. The menu after it.
  CMenu* VisitDiploma(TrainingVisit& visit, CMenu& menu, Trainee& trainee) {
    EXPECT_EQ(visit.ClickIn(menu, menu.Bag()), Scene::Diploma);
    auto* diploma = dynamic_cast<CDiploma*>(&visit.Enter(Scene::Diploma));
    if (!diploma) return nullptr;
    const Profile& p = *profile_;
    EXPECT_EQ(diploma->DiplomaIndex(), CDiploma::KindForDay(p.TrainingDayReached()));
    EXPECT_EQ(p.coinBalance, trainee.coins);
    const int price = diploma->Price();
    const Sprite& background = diploma->Background();
    auto onDiploma = [&](float& x, float& y) {
      x = background.x + static_cast<float>(random_() % static_cast<unsigned>(background.width));
      y = background.y + static_cast<float>(random_() % static_cast<unsigned>(background.height));
    };
    for (int step = 0; step < 12; ++step) {
      std::vector<int> unplaced, placed;
      for (int i = 0; i < diploma->StickerCount(); ++i) {
        (diploma->IsPlaced(i) ? placed : unplaced).push_back(i);
      }
      const bool buy = !unplaced.empty() && trainee.coins >= price;
      if (!buy && placed.empty()) break;
      const bool pickPlaced = !placed.empty() && (!buy || random_() % 3 == 0);
      const int chosen = pickPlaced ? placed[random_() % placed.size()]
                                    : unplaced[random_() % unplaced.size()];
      visit.ClickIn(*diploma, diploma->StickerSprite(chosen), 5);
      // Another placed sticker may lie on top of the chosen one: that one is carried.
      const int number = diploma->DraggedSticker();
      if (number < 0) continue;
      const bool move = diploma->IsPlaced(number);
      float x = 0, y = 0;
      onDiploma(x, y);
      if (!move && random_() % 5 == 0) x = background.x + background.width + 20;  // back to the column
      const bool pays = !move && x <= background.x + background.width;
      platform.Click(static_cast<int>(x), static_cast<int>(y));
      visit.RunScene(*diploma, 5);
      EXPECT_EQ(diploma->DraggedSticker(), -1);
      EXPECT_EQ(diploma->IsPlaced(number), move || pays);
      if (pays) {
        trainee.coins -= price;
        ++stickers_;
      }
      EXPECT_EQ(p.coinBalance, trainee.coins);
    }
    std::vector<DiplomaSticker> shown(static_cast<size_t>(diploma->StickerCount()));
    for (int i = 0; i < diploma->StickerCount(); ++i) {
      shown[i] = {diploma->IsPlaced(i), diploma->StickerSprite(i).x, diploma->StickerSprite(i).y};
    }
    trainee.diplomas[diploma->DiplomaIndex()] = shown;
    platform.PressKey(Key::Escape);
    EXPECT_EQ(visit.RunScene(*diploma, 5), Scene::Menu);
    return dynamic_cast<CMenu*>(&visit.Enter(Scene::Menu));
  }

  // A trainee's files, read afresh, against what the visits left and what was played.
  void CheckFiles(const Trainee& trainee) {
    SCOPED_TRACE(ToUtf8(trainee.name) + " after training day " + std::to_string(trainee.daysDone));
    Profile stored;
    stored.profilesFolder = profile_->profilesFolder;
    stored.name = trainee.name;
    stored.ResetForLoading();
    stored.Load(true, true, true);
    EXPECT_TRUE(Stored(stored) == trainee.left) << "the profile loads again as it was left";
    EXPECT_EQ(stored.trainingDay, trainee.daysDone);
    for (const GameEntry& entry : TrainingGames()) {
      EXPECT_EQ(stored.gameDays[entry.id], trainee.daysDone) << ToUtf8(entry.word);
    }
    EXPECT_EQ(stored.coinBalance, trainee.coins);
    for (int day = 0; day < trainee.daysDone; ++day) {
      for (const GameEntry& entry : TrainingGames()) {
        EXPECT_EQ(TrainingVisit::Counted(stored.statistics, day, entry.id),
                  TrainingVisit::Expected(trainee.played.at({day, entry.id})))
            << ToUtf8(entry.word) << " on day " << day + 1;
      }
    }
    std::map<TrainingVisit::LogKey, int> expectedLog;
    for (const auto& [key, count] : trainee.logged) {
      if (count > 0) expectedLog[key] = count;
    }
    const fs::path log = folder_.Root() / "data" / "profiles" / (ToUtf8(trainee.name) + ".csv");
    EXPECT_EQ(TrainingVisit::TrialLogCounts(log), expectedLog) << "the trial log";
    for (const auto& [kind, shown] : trainee.diplomas) {
      std::vector<DiplomaSticker> read(shown.size());
      EXPECT_TRUE(stored.ReadDiploma(kind, read)) << "diploma " << kind;
      for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(read[i].placed, shown[i].placed) << "diploma " << kind << " sticker " << i;
        if (!shown[i].placed) continue;
        EXPECT_NEAR(read[i].x, shown[i].x, 1e-6) << "diploma " << kind << " sticker " << i;
        EXPECT_NEAR(read[i].y, shown[i].y, 1e-6) << "diploma " << kind << " sticker " << i;
      }
    }
  }

  // The three plans over the calendar, from one seed.
  void PlayPlans(unsigned seed) {
    random_.seed(seed);
    std::srand(seed);  // the program's own draws: surprises, shuffled sequences
    std::vector<Trainee> trainees = {{L"Ada", TrainingLevel::Easy, 15},
                                     {L"Bo", TrainingLevel::Medium, 20},
                                     {L"Cy", TrainingLevel::Hard, 25}};
    date_ = kFirstDate;
    for (Trainee& trainee : trainees) Create(trainee);
    for (;;) {
      bool anyone = false;
      for (Trainee& trainee : trainees) {
        if (trainee.planOver) continue;
        anyone = true;
        TrainOneDate(trainee);
        if (HasFatalFailure()) return;
      }
      if (!anyone) break;
      ++dates_;
      for (const Trainee& trainee : trainees) CheckFiles(trainee);
      if (HasFailure()) return;  // the first day that goes wrong says the most
      // Mostly the next day; now and then a gap of several days.
      date_ += kOneDay * static_cast<std::time_t>(random_() % 4 == 0 ? 2 + random_() % 5 : 1);
    }
    for (const Trainee& trainee : trainees) days_ += trainee.daysDone;
  }

  TestFolder folder_;
  Files files_{folder_};
  std::unique_ptr<Profile> profile_ = std::make_unique<Profile>();
  std::time_t date_ = kFirstDate;
  std::mt19937 random_;
  int dates_ = 0, days_ = 0, trials_ = 0, stickers_ = 0;
};

TEST_F(PlanSoakTest, ThreeWholePlansKeepEveryFileInStepWithWhatWasPlayed) {
  const unsigned first = EnvironmentNumber("VELMORA_SOAK_SEED", kDefaultSeed);
  const unsigned plans = std::max(1u, EnvironmentNumber("VELMORA_SOAK_PLANS", 1));
  for (unsigned seed = first; seed < first + plans && !HasFailure(); ++seed) {
    std::cout << "[ soak     ] seed " << seed << " (VELMORA_SOAK_SEED=" << seed
              << " plays it again)" << std::endl;
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (seed != first) {
      for (const auto& entry : fs::directory_iterator(folder_.Root() / "data" / "profiles")) {
        fs::remove_all(entry.path());
      }
    }
    PlayPlans(seed);
  }
  std::cout << "[ soak     ] " << dates_ << " dates, " << days_ << " training days, " << trials_
            << " trials, " << stickers_ << " stickers bought" << std::endl;
}

}  // namespace
