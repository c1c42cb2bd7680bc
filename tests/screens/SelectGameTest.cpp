/*
 * Tests the game-selection screen against Kim's profile on the shared profile test bed. Each test
 * opens the screen with Open, so the bed's profile is what the screen reads and changes. Cards are
 * clicked at their centres. Yes answers are queued on the recording dialogs before the click that
 * asks. With no answer queued, the question counts as No. Some tests then reload the files or open
 * the menu to see whether the plan change reached them.
 */
#include "screens/SelectGame.h"

#include <gtest/gtest.h>

#include "ProfileScreenTestBed.h"
#include "screens/Menu.h"

namespace {

class SelectGameTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  // The three looks of all nine game cards and the stop button, so the screen has cards to lay out
  // and click. Kim's name picks the profile files that the reload in the first test reads.
  SelectGameTest() {
    profile.name = L"Kim";
    for (int g = 1; g <= 9; ++g) {
      for (const char* look : {"a", "b", "c"}) {
        WritePicture(folder, "gfx/menu/game0" + std::to_string(g) + look + ".png", 170, 150, 0, 0,
                     1);
      }
    }
    WritePicture(folder, "gfx/buttons/stop.png", 64, 64, 1, 0, 0);
  }
  // The card's centre is truncated to whole pixels before the mouse is pressed there.
  void ClickGame(CSelectGame& screen, int game) {
    const Sprite& card = screen.Card(game);
    screen.MouseDown(0, static_cast<int>(card.CenterX()), static_cast<int>(card.CenterY()));
  }
};

// Out of the plan only after Yes; back in without a question, level with the
// games played furthest; the plan and the days are stored on leaving.
TEST_F(SelectGameTest, AGameLeavesThePlanAfterYesAndComesBackInStep) {
  // Cans is played furthest, to day 7, and Zoo only to day 3, so putting Zoo back in must raise it
  // to 7.
  profile.gameDays[Scene::Cans] = 7;
  profile.gameDays[Scene::Zoo] = 3;
  auto screen = Open<CSelectGame>();
  ClickGame(*screen, Scene::Zoo);
  ASSERT_EQ(platform.dialogs.questions.size(), 1u);
  EXPECT_EQ(platform.dialogs.questions[0].first, L"text 18");
  EXPECT_EQ(platform.dialogs.questions[0].second, L"text 0");
  EXPECT_EQ(profile.options.gameEnabled[Scene::Zoo], 1) << "No keeps it in the plan";

  platform.dialogs.answers.push_back(true);
  ClickGame(*screen, Scene::Zoo);
  EXPECT_EQ(profile.options.gameEnabled[Scene::Zoo], 0);
  // Taking a game out leaves its days as they were.
  EXPECT_EQ(profile.gameDays[Scene::Zoo], 3);

  ClickGame(*screen, Scene::Zoo);
  // Putting it back in asks nothing: the count of questions grows only with the next removal.
  EXPECT_EQ(platform.dialogs.questions.size(), 2u);
  EXPECT_EQ(profile.options.gameEnabled[Scene::Zoo], 1);
  EXPECT_EQ(profile.gameDays[Scene::Zoo], 7);

  platform.dialogs.answers.push_back(true);
  ClickGame(*screen, Scene::Treasure);
  // The Yes queued just before is used by the Treasure click, and Escape then leads to the
  // settings.
  platform.PressKey(Key::Escape);
  DeliverInput();
  EXPECT_EQ(screen->Update(), Scene::Settings);
  // The screen is destroyed before the reload, so whatever it stores on leaving is already in the
  // files.
  screen.reset();
  Profile stored;
  stored.name = L"Kim";
  stored.Load(true, true, false);
  EXPECT_EQ(stored.options.gameEnabled[Scene::Treasure], 0);
  EXPECT_EQ(stored.options.gameEnabled[Scene::Zoo], 1);
  EXPECT_EQ(stored.gameDays[Scene::Zoo], 7);
}

// A plan without games would leave the trainee a menu with nothing to play.
TEST_F(SelectGameTest, TheLastGameOfThePlanStaysInIt) {
  // Cans is the only game left in the plan, and the wrong sound's file exists so that its play can
  // be recorded.
  profile.options.gameEnabled.fill(0);
  profile.options.gameEnabled[Scene::Cans] = 1;
  folder.Write("sfx/wrong.wav");
  auto screen = Open<CSelectGame>();
  // A Yes is queued, yet the screen asks nothing and the answer stays unused.
  platform.dialogs.answers.push_back(true);
  ClickGame(*screen, Scene::Cans);
  EXPECT_EQ(profile.options.gameEnabled[Scene::Cans], 1);
  EXPECT_TRUE(platform.dialogs.questions.empty());
  EXPECT_EQ(platform.audio.PathsOf(RecordingAudio::Op::Play),
            std::vector<std::wstring>{L"sfx\\wrong.wav"});
}

TEST_F(SelectGameTest, AGameTakenOutIsNotDueInTheMenu) {
  // On training day 1 Cans is due in the menu, which is checked before it is taken out.
  profile.trainingDay = 1;
  {
    auto menu = Open<CMenu>();
    ASSERT_TRUE(menu->IsDue(Scene::Cans));
  }
  {
    auto screen = Open<CSelectGame>();
    platform.dialogs.answers.push_back(true);
    ClickGame(*screen, Scene::Cans);
    // The stop button leads back to the settings.
    screen->MouseDown(0, 20, 30);
    EXPECT_EQ(screen->Update(), Scene::Settings);
  }
  auto menu = Open<CMenu>();
  EXPECT_FALSE(menu->IsDue(Scene::Cans));
}

}  // namespace
