/*
 * Tests the main settings screen by clicking the middle of each button's sprite or pressing keys,
 * then checking the shared profile options, the options file the screen writes and the scene
 * Update returns. The fixture writes plain-coloured pictures for every button and background plus
 * a click sound, so the screen opens without real artwork. StoredLines reads the profile's .opt
 * file back line by line; tests read it after the screen is destroyed, which the way-out test
 * shows is enough for a change to be stored.
 */
#include "screens/MainSettingsMenu.h"

#include <gtest/gtest.h>

#include <cwctype>

#include "ProfileScreenTestBed.h"
#include "data/TextFileRead.h"
#include "platform/NativePath.h"

namespace {

using Button = CMainSettingsMenu::Button;

class MainSettingsMenuTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  MainSettingsMenuTest() {
    profile.name = L"Kim";
    for (const char* name : {"stop", "stat", "music", "sound", "twocontacts", "onecontact",
                             "scantime", "extraframe", "reset", "about", "reward", "showcorrect",
                             "usestop", "visual", "userabbit", "diploma", "selgame"}) {
      WritePicture(folder, std::string("gfx/buttons/") + name + ".png", 64, 64, 0.2, 0.4, 0.9);
    }
    WritePicture(folder, "gfx/settings/general.png", 800, 600, 0.3, 0.6, 0.9);
    WritePicture(folder, "gfx/settings/offbtn.png", 64, 64, 1, 0, 0);
    WritePicture(folder, "gfx/settings/credits.png", 800, 600, 1, 1, 1);
    folder.Write("sfx/click/click0.wav");
  }

  // Clicks the centre of the sprite the screen uses for the button, so the test follows the
  // screen's own layout.
  void Click(CMainSettingsMenu& settings, Button button) {
    const Sprite& sprite = settings.ButtonSprite(button);
    settings.MouseDown(0, static_cast<int>(sprite.CenterX()), static_cast<int>(sprite.CenterY()));
  }
  // Queues one key and delivers it at once.
  void Press(int key) {
    platform.PressKey(key);
    DeliverInput();
  }
  // The stored options file, one value a line.
  std::vector<std::wstring> StoredLines() {
    // The path comes from the profiles folder and the name set in the constructor, so this is
    // Kim.opt.
    CTextFileRead file(profile.profilesFolder + profile.name + L".opt");
    std::vector<std::wstring> lines;
    std::wstring line;
    while (file.ReadLine(line)) lines.push_back(line);
    return lines;
  }
};

// Each switch flips its option, and the options file the screen leaves
// behind holds the new value on the option's line.
TEST_F(MainSettingsMenuTest, EachSwitchFlipsItsOptionAndTheFileKeepsIt) {
  // Each switch, the option it flips through a pointer to member, and the line of the .opt file
  // that holds it.
  const struct {
    Button button;
    int Options::*option;
    int line;  // from 0
  } cases[] = {
      {Button::kSound, &Options::sound, 0},
      {Button::kMusic, &Options::music, 1},
      {Button::kUseStop, &Options::usestop, 2},
      {Button::kRabbit, &Options::userabbit, 3},
      {Button::kReward, &Options::reward, 4},
      {Button::kShowCorrect, &Options::showcorrect, 5},
      {Button::kExtraFrame, &Options::extraframe, 7},
      {Button::kVisual, &Options::visual, 20},
  };
  for (const auto& c : cases) {
    // The starting value may be 0 or 1; the expectations use 1 - before so either works.
    const int before = profile.options.*c.option;
    {
      // The screen lives only in this block; leaving it destroys the screen before the file is
      // read.
      auto settings = Open<CMainSettingsMenu>();
      Click(*settings, c.button);
      EXPECT_EQ(settings->Update(), Scene::Stay);
      EXPECT_EQ(profile.options.*c.option, 1 - before) << c.line;
    }
    const auto lines = StoredLines();
    ASSERT_GE(lines.size(), 22u);
    EXPECT_EQ(lines[c.line], std::to_wstring(1 - before)) << c.line;
  }
  EXPECT_EQ(platform.audio.PathsOf(RecordingAudio::Op::Play).size(), std::size(cases))
      << "a click is heard for every press";
}

TEST_F(MainSettingsMenuTest, TheScanTimeCountsUpToFiveAndStartsOverAtOne) {
  profile.options.scantime = 4;
  auto settings = Open<CMainSettingsMenu>();
  EXPECT_EQ(settings->ScanTimeText(), L"4");
  // From 4 the presses go to 5, wrap to 1, then reach 2, and the text follows each value.
  for (const int expected : {5, 1, 2}) {
    Click(*settings, Button::kScanTime);
    EXPECT_EQ(profile.options.scantime, expected);
    EXPECT_EQ(settings->ScanTimeText(), std::to_wstring(expected));
  }
  settings.reset();
  EXPECT_EQ(StoredLines()[18], L"2");
}

// The first click finds no answer queued, so the question gets No.
TEST_F(MainSettingsMenuTest, OneSwitchIsChosenOnlyAfterYesTwoSwitchesAtOnce) {
  auto settings = Open<CMainSettingsMenu>();
  Click(*settings, Button::kOneContact);
  ASSERT_EQ(platform.dialogs.questions.size(), 1u);
  EXPECT_EQ(platform.dialogs.questions[0].first, L"text 6?");
  EXPECT_EQ(profile.options.onecontact, 0) << "No keeps two switches";
  // With two switches the question box itself does not scan.
  EXPECT_EQ(platform.dialogs.scanIntervalMs, 0);

  // Yes is queued before the second click, which sets one switch and gives the dialogs a scan
  // interval.
  platform.dialogs.answers.push_back(true);
  Click(*settings, Button::kOneContact);
  EXPECT_EQ(profile.options.onecontact, 1);
  EXPECT_EQ(platform.dialogs.scanIntervalMs, 3000) << "question boxes scan at once too";

  // Going back to two switches asks nothing.
  Click(*settings, Button::kTwoContacts);
  EXPECT_EQ(profile.options.onecontact, 0);
  EXPECT_EQ(platform.dialogs.questions.size(), 2u) << "two switches need no question";
}

// Reset brings back every default, every game in the plan included, but not
// the picture variant the profile was made with.
TEST_F(MainSettingsMenuTest, ResetBringsBackTheDefaultsAndEveryGame) {
  // Everything is moved away from its default; senior is set too because Reset must leave it.
  Options& options = profile.options;
  options.gameEnabled.fill(0);
  options.sound = options.music = 0;
  options.scantime = 5;
  options.visual = 1;
  options.senior = 1;
  auto settings = Open<CMainSettingsMenu>();
  Click(*settings, Button::kReset);
  // A fresh Options gives the defaults, with senior set to match since Reset keeps it.
  Options expected;
  expected.senior = 1;
  EXPECT_EQ(options.gameEnabled, expected.gameEnabled);
  EXPECT_EQ(options.sound, 1);
  EXPECT_EQ(options.music, 1);
  EXPECT_EQ(options.scantime, expected.scantime);
  EXPECT_EQ(options.visual, 0);
  EXPECT_EQ(options.senior, 1);
  EXPECT_EQ(settings->ScanTimeText(), std::to_wstring(expected.scantime));
}

TEST_F(MainSettingsMenuTest, ALanguageWithoutPictureHelpHidesItsButton) {
  // Writes a language file of 89 texts, ids 0 to 88, where text 14 is a single dash.
  std::string texts = "\xEF\xBB\xBF";
  for (int id = 0; id <= 88; ++id) texts += (id == 14 ? "-" : "text") + std::string("\r\n");
  folder.Write("data/lang/english.txt", texts);
  // The texts are loaded before the screen opens so the screen sees them.
  profile.languageTexts.Load();
  auto settings = Open<CMainSettingsMenu>();
  // With that text the visual button is disabled, and clicking it changes nothing.
  EXPECT_FALSE(settings->VisualEnabled());
  Click(*settings, Button::kVisual);
  EXPECT_EQ(profile.options.visual, 0);
  // Not stepped to either: after the rabbit's place comes the next button.
  for (int step = 0; step <= Button::kRabbit; ++step) Press(Key::Space);
  // The count of presses that walks to the rabbit's position ends on the diplomas button instead.
  const Sprite& diplomas = settings->ButtonSprite(Button::kDiplomas);
  EXPECT_EQ(platform.pointer.warps.back(),
            std::pair(static_cast<int>(diplomas.CenterX()), static_cast<int>(diplomas.CenterY())));
}

// One switch at 1 s would step the pointer three times in the 3 s of frames below were the about
// box not open.
TEST_F(MainSettingsMenuTest, TheAboutBoxTakesNoClickButStopAndClosesOnAnyKey) {
  profile.options.onecontact = 1;
  profile.options.scantime = 1;
  auto settings = Open<CMainSettingsMenu>();
  Click(*settings, Button::kAbout);
  for (int frame = 0; frame < 300; ++frame) {
    platform.clock.Advance(10);
    settings->Update();
  }
  EXPECT_TRUE(platform.pointer.warps.empty()) << "the scan rests over the about box";
  ASSERT_TRUE(settings->AboutShown());
  EXPECT_TRUE(settings->AboutText().starts_with(L"Version ")) << ToUtf8(settings->AboutText());
  EXPECT_TRUE(std::iswdigit(settings->AboutText().back()));
  // Clicks on other buttons under the box do nothing: music stays 1 and the box stays open.
  Click(*settings, Button::kMusic);
  Click(*settings, Button::kReset);
  EXPECT_EQ(profile.options.music, 1);
  EXPECT_TRUE(settings->AboutShown());
  Click(*settings, Button::kStop);
  EXPECT_FALSE(settings->AboutShown());
  EXPECT_EQ(settings->Update(), Scene::Stay) << "stop only closed the box";

  // Reopened, the box also closes on a key; Escape closes it without leaving the screen.
  Click(*settings, Button::kAbout);
  Press(Key::Escape);
  EXPECT_FALSE(settings->AboutShown());
  EXPECT_EQ(settings->Update(), Scene::Stay);
}

// Stop and Escape lead back to the menu; whichever way the screen goes, the
// options are stored.
TEST_F(MainSettingsMenuTest, EveryWayOutStoresTheOptions) {
  // Way 0 leaves by Stop, way 1 by Escape, way 2 not at all; every way stores music off once the
  // screen is gone.
  for (const int way : {0, 1, 2}) {
    profile.options.music = 1;
    auto settings = Open<CMainSettingsMenu>();
    Click(*settings, Button::kMusic);
    if (way == 0) Click(*settings, Button::kStop);
    if (way == 1) Press(Key::Escape);
    EXPECT_EQ(settings->Update(), way == 2 ? Scene::Stay : Scene::Menu) << way;
    // Destroying the screen is what stores the way-2 change.
    settings.reset();
    EXPECT_EQ(StoredLines()[1], L"0") << way;
    // Removing the file makes the next pass read only what that pass stored.
    std::filesystem::remove(NativePath(profile.profilesFolder + L"Kim.opt"));
  }
}

TEST_F(MainSettingsMenuTest, StatisticsGameSelectionAndDiplomasOpenTheirScreens) {
  const struct {
    Button button;
    SceneId scene;
  } cases[] = {{Button::kStatistics, Scene::Stats},
               {Button::kSelectGames, Scene::SelectGame},
               {Button::kDiplomas, Scene::DiplomaPrinter}};
  for (const auto& c : cases) {
    auto settings = Open<CMainSettingsMenu>();
    Click(*settings, c.button);
    EXPECT_EQ(settings->Update(), c.scene) << c.button;
  }
}

// By keys alone: Space walks the buttons in their order, Enter presses the
// one the pointer is on; with one switch the walk goes by itself at the
// chosen pace, which changes as soon as it is chosen.
TEST_F(MainSettingsMenuTest, KeysAndOneSwitchReachEveryButton) {
  auto settings = Open<CMainSettingsMenu>();
  // kMusic + 1 presses, because the first Space reaches the button at index 0.
  for (int step = 0; step <= Button::kMusic; ++step) Press(Key::Space);
  Press(Key::Return);
  EXPECT_EQ(profile.options.music, 0);

  // One switch with a 1 s step, then a fresh screen, so the automatic walk starts from the
  // beginning.
  profile.options.onecontact = 1;
  profile.options.scantime = 1;
  settings = Open<CMainSettingsMenu>();
  const size_t warps = platform.pointer.warps.size();
  // 305 frames of 10 ms is 3.05 s, past the third step at 3 s but short of a fourth.
  for (int frame = 0; frame < 305; ++frame) {
    platform.clock.Advance(10);
    settings->Update();
  }
  EXPECT_EQ(platform.pointer.warps.size() - warps, 3u) << "one step a second";
  // Continues the walk by hand from where the automatic steps stopped up to the scan-time button,
  // whose press then moves the scan time from 1 to 2.
  for (int step = static_cast<int>(platform.pointer.warps.size() - warps);
       step <= Button::kScanTime; ++step) {
    Press(Key::Space);
  }
  Press(Key::Return);
  EXPECT_EQ(profile.options.scantime, 2);
  // Three seconds at the new 2 s pace give one step, at 2 s; a second would need 4 s.
  const size_t before = platform.pointer.warps.size();
  for (int frame = 0; frame < 300; ++frame) {
    platform.clock.Advance(10);
    settings->Update();
  }
  EXPECT_EQ(platform.pointer.warps.size() - before, 1u) << "now every two seconds";
}

}  // namespace
