/*
 * Tests the game menu: which games are due, the keys and buttons leading to other scenes, the
 * automatic scan ring, the day label, the debug keys, the completed-day bag and stopping early.
 * The fixture ties the clock the profile reads through profile.now to the date member, enables
 * only the cans and writes plain pictures for the menu buttons, the bags and the stop button.
 * Tests open a CMenu, act through the mouse, keys or clock and check Update's scene and the shared
 * profile; the last one runs whole days by moving date, calling AdvanceDay and playing the cans
 * with a TraineeBot.
 */
#include "screens/Menu.h"

#include <gtest/gtest.h>

#include "ProfileScreenTestBed.h"
#include "games/Cans.h"
#include "games/CansFiles.h"
#include "training/TraineeBot.h"

namespace {

constexpr std::time_t kFirstDate = 1797076800;  // 2026-12-12
// Seconds in a day, for stepping date through the calendar.
constexpr std::time_t kOneDay = 24 * 60 * 60;

class MenuTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  MenuTest() {
    profile.name = L"Kim";
    // The profile asks this lambda for the current time, so a test changes the day by assigning
    // date.
    profile.now = [this] { return date; };
    // Only the cans are in this plan unless a test says otherwise.
    profile.options.gameEnabled.fill(0);
    profile.options.gameEnabled[Scene::Cans] = 1;
    WritePicture(folder, "gfx/menu/game01a.png", 170, 150, 0, 0, 1);
    WritePicture(folder, "gfx/menu/game01b.png", 170, 150, 0.5, 0.5, 0.5);
    WritePicture(folder, "gfx/menu/game01c.png", 170, 150, 1, 1, 0);
    for (const char* bag : {"bag0", "bag1"}) {
      WritePicture(folder, std::string("gfx/diploma/") + bag + ".png", 140, 140, 1, 0.5, 0);
    }
    WritePicture(folder, "gfx/buttons/stop.png", 64, 64, 1, 0, 0);
  }
  // Clicks the centre of a sprite the menu draws.
  void ClickCentre(CMenu& menu, const Sprite& sprite) {
    menu.MouseDown(0, static_cast<int>(sprite.CenterX()), static_cast<int>(sprite.CenterY()));
  }

  std::time_t date = kFirstDate;
};

TEST_F(MenuTest, AGameIsDueWhileItIsBehindTheTrainingDayAndInThePlan) {
  // With training day 3, the cans are due when enabled and their day count is below 3: 2 and 1 are
  // due, 3 is not, and 2 disabled is not.
  profile.trainingDay = 3;
  const struct {
    int cansDays;
    bool enabled, due;
  } cases[] = {{2, true, true}, {1, true, true}, {3, true, false}, {2, false, false}};
  for (const auto& c : cases) {
    profile.gameDays[Scene::Cans] = c.cansDays;
    profile.options.gameEnabled[Scene::Cans] = c.enabled;
    auto menu = Open<CMenu>();
    EXPECT_EQ(menu->IsDue(Scene::Cans), c.due) << c.cansDays << c.enabled;
    // Clicking a game that is not due leaves the menu where it is.
    ClickCentre(*menu, menu->GameButton(Scene::Cans));
    EXPECT_EQ(menu->Update(), c.due ? Scene::Cans : Scene::Stay);
  }
}

TEST_F(MenuTest, F1AndTheOptionsButtonLeadToTheSettings) {
  WritePicture(folder, "gfx/buttons/options.png", 64, 64, 0.5, 0, 1);
  auto menu = Open<CMenu>();
  platform.PressKey(Key::F1);
  DeliverInput();
  EXPECT_EQ(menu->Update(), Scene::Settings);
  menu = Open<CMenu>();
  // 760, 50 is where the options button sits on the menu.
  platform.Click(760, 50);
  DeliverInput();
  EXPECT_EQ(menu->Update(), Scene::Settings);
}

TEST_F(MenuTest, WithOneSwitchTheRingStepsByItselfAtTheChosenPace) {
  profile.options.onecontact = 1;
  profile.options.scantime = 2;
  auto menu = Open<CMenu>();
  const Sprite& cans = menu->GameButton(Scene::Cans);
  const Sprite& treasure = menu->GameButton(Scene::Treasure);
  const auto centre = [](const Sprite& sprite) {
    return std::pair(static_cast<int>(sprite.CenterX()), static_cast<int>(sprite.CenterY()));
  };
  // 450 frames of 10 ms is 4.5 s; scan time 2 steps at 2 s and 4 s, so the pointer visits the cans
  // and then the treasure, although only the cans are in the plan.
  for (int frame = 0; frame < 450; ++frame) {
    platform.clock.Advance(10);
    menu->Update();
  }
  EXPECT_EQ(platform.pointer.warps, (std::vector{centre(cans), centre(treasure)}));
}

TEST_F(MenuTest, TheDayLabelShowsForSixSecondsOnlyWhenTheLoginAsksForIt) {
  // Counts pure white pixels in a band at the top middle of the screen; more than 20 means the
  // label is drawn.
  const auto labelShown = [this](CMenu& menu) {
    menu.Draw();
    int white = 0;
    for (int y = 5; y < 30; ++y) {
      for (int x = 300; x < 500; ++x) white += PixelAt(back.Bitmap(), x, y) == 0xFFFFFFFFu;
    }
    return white > 20;
  };
  for (const bool afterLogin : {true, false}) {
    // The login's showDayLabel argument alone decides whether the label appears; either way it is
    // gone once kDayLabelMs has passed.
    auto menu = Open<CMenu>({.showDayLabel = afterLogin});
    menu->Update();
    EXPECT_EQ(labelShown(*menu), afterLogin);
    platform.clock.Advance(CMenu::kDayLabelMs + 1);
    menu->Update();
    EXPECT_FALSE(labelShown(*menu));
  }
}

TEST_F(MenuTest, TheDebugLineFollowsTheDayKeys) {
  switches.debugMode = true;
  profile.trainingDay = 3;
  auto menu = Open<CMenu>();
  // Starting from day 3, two plus keys and one minus leave day 4.
  for (const int key : {int{'I'}, Key::NumpadAdd, Key::NumpadAdd, Key::NumpadSubtract}) {
    platform.PressKey(key);
  }
  DeliverInput();
  EXPECT_EQ(profile.trainingDay, 4);
  EXPECT_EQ(menu->DebugText(), L"Systemdag 4 (" + profile.Today() + L")");
}

TEST_F(MenuTest, TheBagAppearsWhenTheDayIsCompleteUntilTheDiplomaWasSeenToday) {
  profile.trainingDay = 5;
  profile.gameDays[Scene::Cans] = 5;
  profile.options.usestop = 0;
  auto menu = Open<CMenu>();
  // Day 5 with the cans played up to day 5 completes the day, and opening the menu also turns the
  // stop button back on.
  EXPECT_TRUE(menu->DayComplete());
  EXPECT_EQ(profile.options.usestop, 1) << "the stop button comes back";

  // Once the diploma is dated today, the bag no longer shows.
  profile.lastDiplomaDate = profile.Today();
  EXPECT_FALSE(Open<CMenu>()->DayComplete());

  // With that date cleared and no game enabled, the day counts as complete.
  profile.lastDiplomaDate = L"-";
  profile.options.gameEnabled.fill(0);
  EXPECT_TRUE(Open<CMenu>()->DayComplete()) << "no game in the plan";
}

TEST_F(MenuTest, StoppingWithGamesLeftAsksAndOnYesCountsThemAsPlayed) {
  profile.trainingDay = 4;
  // The zoo is enabled and two days behind, so stopping finds a game left.
  profile.options.gameEnabled[Scene::Zoo] = 1;
  profile.gameDays[Scene::Cans] = 4;
  profile.gameDays[Scene::Zoo] = 2;
  auto menu = Open<CMenu>();
  // No answer is queued, so the question is answered No and nothing changes.
  platform.PressKey(Key::Escape);
  DeliverInput();
  EXPECT_EQ(menu->Update(), Scene::Stay) << "answered No";
  ASSERT_EQ(platform.dialogs.questions.size(), 1u);
  EXPECT_EQ(profile.gameDays[Scene::Zoo], 2);

  platform.dialogs.answers.push_back(true);
  platform.PressKey(Key::Escape);
  DeliverInput();
  EXPECT_EQ(menu->Update(), Scene::Login);
  // After Yes every game from 1 to 9 is set to the training day, not only the enabled ones.
  for (int g = 1; g <= 9; ++g) EXPECT_EQ(profile.gameDays[g], 4) << g;
  // Reading the stored file back shows the counts were saved, treasure included.
  Profile stored;
  stored.name = L"Kim";
  stored.Load(true, false, false);
  EXPECT_EQ(stored.gameDays[Scene::Treasure], 4);

  // Nothing left: no question.
  auto again = Open<CMenu>();
  // With nothing left, Escape goes straight to the login and the question count stays at the two
  // asked earlier.
  platform.PressKey(Key::Escape);
  DeliverInput();
  EXPECT_EQ(again->Update(), Scene::Login);
  EXPECT_EQ(platform.dialogs.questions.size(), 2u);
}

// Three calendar days of the cans alone: each day the game is due once, then
// the day is complete; a day missed in between changes nothing.
TEST_F(MenuTest, DayByDayTheCansAreDueOnceAndThenTheBagShows) {
  WriteCansFiles(folder);
  // The third date skips a day; AdvanceDay still moves the training day by one, so three dates end
  // at day 3.
  for (const std::time_t day : {kFirstDate, kFirstDate + kOneDay, kFirstDate + 3 * kOneDay}) {
    date = day;
    profile.AdvanceDay();
    auto menu = Open<CMenu>();
    ASSERT_TRUE(menu->IsDue(Scene::Cans));
    EXPECT_FALSE(menu->DayComplete());
    ClickCentre(*menu, menu->GameButton(Scene::Cans));
    ASSERT_EQ(menu->Update(), Scene::Cans);
    // The menu is destroyed before the cans open and opened again after the run.
    menu.reset();
    {
      auto cans = OpenGame(Scene::Cans);
      // The bot plays one run answering right, after which the game returns to the menu.
      TraineeBot bot(platform, window, *cans);
      EXPECT_EQ(bot.PlayRun({TraineeBot::Answer::Right}), Scene::Menu);
    }
    menu = Open<CMenu>();
    EXPECT_FALSE(menu->IsDue(Scene::Cans));
    EXPECT_TRUE(menu->DayComplete());
  }
  EXPECT_EQ(profile.trainingDay, 3);
  EXPECT_EQ(profile.gameDays[Scene::Cans], 3);
  // Each of the three runs added 8 coins.
  EXPECT_EQ(profile.coinBalance, 3 * 8);
}

}  // namespace
