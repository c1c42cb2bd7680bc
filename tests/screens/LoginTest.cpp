/*
 * Drives the login screen through a ProfileScreenTestBed: each test stores profiles on disk, opens
 * a CLogin, presses points at fixed window coordinates or sends keys through the platform, then
 * checks the shared profile in memory, the files under data/profiles and the scene Update returns.
 * The helpers below turn a button or row index into a screen point, so every click depends on the
 * window's fixed layout. Dialog questions and file choices are answered from queues on
 * platform.dialogs that a test fills before the press that uses them; with no answer queued, a
 * question is answered No.
 */
#include "screens/Login.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ProfileScreenTestBed.h"

namespace {

namespace fs = std::filesystem;

// The window picture is 390 x 430, so the window starts at (205, 85).
constexpr int kWx = 205, kWy = 85;
// Middle of the button column: the buttons start 309 right of the window's left edge, and 27 more
// reaches their middle, giving x = 205 + 309 + 27 = 541 for every button.
int ButtonX() {
  return kWx + 309 + 27;
}
// Buttons stand 69 pixels apart, starting 20 below the window top; for kDelete (2) this gives y =
// 85 + 20 + 138 + 27 = 270.
int ButtonY(int button) {
  return kWy + 20 + 69 * button + 27;
}
// Rows are 60 pixels high, starting 35 below the window top, and the point is 25 into the row: row
// 0 is at y = 145, row 3 at y = 325.
int RowY(int row) {
  return kWy + 35 + 60 * row + 25;
}
// Button indices in top-to-bottom order, as passed to ButtonY.
enum { kLogIn, kNew, kDelete, kPicture, kNumberTest };

class LoginTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  void Press(CLogin& login, int button) { login.MouseDown(0, ButtonX(), ButtonY(button)); }
  // Clicks at x = 405, inside the row; a row number past the page's last row hits empty space, as
  // the paging test shows.
  void ClickRow(CLogin& login, int row) { login.MouseDown(0, kWx + 200, RowY(row)); }
  // The paging arrows sit side by side 355 below the window top, down at x = 382 and up at x =
  // 330, each hit 15 in from its corner.
  void PageDown(CLogin& login) { login.MouseDown(0, kWx + 162 + 15, kWy + 355 + 15); }
  void PageUp(CLogin& login) { login.MouseDown(0, kWx + 110 + 15, kWy + 355 + 15); }
};

// With no profile files, logging in keeps the profile already in memory, whose defaults give the
// name Noname and training day 1.
TEST_F(LoginTest, WithoutProfilesLogInUsesTheProfileInMemory) {
  auto login = Open<CLogin>();
  EXPECT_TRUE(login->RowNames().empty());
  Press(*login, kLogIn);
  EXPECT_EQ(login->Update(), Scene::Menu);
  EXPECT_EQ(profile.name, L"Noname");
  EXPECT_EQ(profile.trainingDay, 1);
}

// Seven names stored out of order come back sorted without regard to case, five to a page, so page
// 1 holds only f and g.
TEST_F(LoginTest, ListsFivePerPageAndPagesThroughSeven) {
  for (const wchar_t* name : {L"g", L"B", L"a", L"f", L"E", L"c", L"d"}) StoreProfile(name);
  // A file whose name would reach outside the folder is not offered.
  folder.Write("data/profiles/..\\escape.pro", "x");
  auto login = Open<CLogin>();
  // Seven rows, not eight: the file with the backslash-dotted name is left out.
  EXPECT_EQ(login->RowNames(),
            (std::vector<std::wstring>{L"a", L"B", L"c", L"d", L"E", L"f", L"g"}));
  EXPECT_EQ(profile.name, L"a") << "the first row is selected";

  // Row 3 of page 0 is the fourth name, d; selecting a row loads that profile into memory.
  ClickRow(*login, 3);
  EXPECT_EQ(profile.name, L"d");
  // Paging down selects the first row of the new page, so f replaces d.
  PageDown(*login);
  EXPECT_EQ(login->Page(), 1);
  EXPECT_EQ(profile.name, L"f");
  ClickRow(*login, 1);
  EXPECT_EQ(profile.name, L"g");
  // Page 1 has only rows 0 and 1, so row 2 hits empty space and the selection stays on g.
  ClickRow(*login, 2);
  EXPECT_EQ(profile.name, L"g") << "no third row on the last page";
  // Paging down on the last page keeps page 1.
  PageDown(*login);
  EXPECT_EQ(login->Page(), 1);
  // The second PageUp finds page 0 already showing; returning to page 0 selects a again.
  PageUp(*login);
  PageUp(*login);
  EXPECT_EQ(login->Page(), 0);
  EXPECT_EQ(profile.name, L"a");
}

// Rows sort to Demo, Kim, Lo; each case opens a fresh screen, selects one row and logs in.
TEST_F(LoginTest, LoggingInLoadsTheProfileAndGoesOnByItsPassword) {
  StoreProfile(L"Kim", L"", 12);
  StoreProfile(L"Lo", L"Secret");
  StoreProfile(L"Demo");
  const struct {
    int row;
    SceneId next;
    int sound;
  } cases[] = {{0, Scene::Menu, 0}, {1, Scene::Menu, 1}, {2, Scene::EnterPassword, 1}};
  // Sound and the can visits are set before each opening so each case shows whether logging in
  // replaced them: for row 0 the expectations are sound and music 0 and no can visits, for the
  // other rows 1 and 3.
  for (const auto& c : cases) {
    profile.options.sound = 1;
    visits[Scene::Cans] = 3;
    auto login = Open<CLogin>();
    ClickRow(*login, c.row);
    Press(*login, kLogIn);
    // Lo's password sends the login to EnterPassword rather than the menu.
    EXPECT_EQ(login->Update(), c.next) << c.row;
    EXPECT_EQ(profile.trainingDay, 1) << c.row;
    EXPECT_EQ(profile.options.sound, c.sound) << c.row;
    EXPECT_EQ(profile.options.music, c.sound) << c.row;
    EXPECT_EQ(visits[Scene::Cans], c.sound ? 3 : 0) << c.row;
    // Whichever scene comes next, the arguments name the menu as where the password screen leads
    // and ask the menu to show the day label.
    EXPECT_EQ(login->ArgumentsForNext().afterPassword, Scene::Menu) << c.row;
    EXPECT_TRUE(login->ArgumentsForNext().showDayLabel) << c.row;
  }
  // The last case left Lo loaded, so its password is in memory although the password screen has
  // not run.
  EXPECT_EQ(profile.password, L"Secret");
}

// Logs in as Lo first so memory holds a password and 30 coins, then selects Kim, whose file is cut
// or empty, and checks none of Lo's values survive a log-in or a delete.
TEST_F(LoginTest, AProfileWithAMissingOrCutFileTakesNothingFromTheTraineeBefore) {
  StoreProfile(L"Lo", L"Secret", 30);
  const struct {
    const char* what;
    std::string pro;
  } cases[] = {{"cut after the name", "\xEF\xBB\xBFKim\r\n"}, {"empty", ""}};
  for (const auto& c : cases) {
    folder.Write("data/profiles/Kim.pro", c.pro);
    // The log-in pass runs first because the delete pass removes Kim.pro, which the next case
    // writes again.
    for (const bool deleting : {false, true}) {
      auto before = Open<CLogin>();
      ClickRow(*before, 1);  // Lo
      Press(*before, kLogIn);
      auto login = Open<CLogin>();
      ClickRow(*login, 0);  // Kim
      // The Yes is used only by the delete confirmation.
      platform.dialogs.answers.push_back(true);
      Press(*login, deleting ? kDelete : kLogIn);
      EXPECT_EQ(profile.password, L"") << c.what;
      EXPECT_EQ(profile.coinBalance, 0) << c.what;
      // Deleting stays on the login screen; logging in still reaches the menu despite the broken
      // file.
      EXPECT_EQ(login->Update(), deleting ? Scene::Stay : Scene::Menu) << c.what;
      EXPECT_EQ(fs::exists("data/profiles/Kim.pro"), !deleting) << c.what;
    }
  }
}

TEST_F(LoginTest, DeletingAsksFirstAndSparesTheBuiltInProfiles) {
  StoreProfile(L"Demo");
  StoreProfile(L"Guest");
  StoreProfile(L"Kim");
  // A further file with the profile's name, to show deletion removes more than the three profile
  // files.
  folder.Write("data/profiles/Kim.2dp", "x");
  auto login = Open<CLogin>();

  // Rows 0 and 1 are Demo and Guest; pressing delete on them must not even ask.
  for (int builtIn : {0, 1}) {
    ClickRow(*login, builtIn);
    Press(*login, kDelete);
  }
  EXPECT_TRUE(platform.dialogs.questions.empty());

  // Row 2 is Kim; with no answer queued the question gets No and nothing is removed.
  ClickRow(*login, 2);
  Press(*login, kDelete);  // answered No
  ASSERT_EQ(platform.dialogs.questions.size(), 1u);
  EXPECT_EQ(platform.dialogs.questions[0].first, L"Delete the profile Kim?");
  EXPECT_TRUE(fs::exists("data/profiles/Kim.pro"));

  // With Yes queued, the next press deletes and the list is read again.
  platform.dialogs.answers.push_back(true);
  Press(*login, kDelete);
  EXPECT_EQ(login->RowNames(), (std::vector<std::wstring>{L"Demo", L"Guest"}));
  // The .pro, .opt, .sta and the extra .2dp file all go.
  for (const char* file : {"Kim.pro", "Kim.opt", "Kim.sta", "Kim.2dp"}) {
    EXPECT_FALSE(fs::exists(fs::path("data/profiles") / file)) << file;
  }
  EXPECT_EQ(profile.name, L"Demo") << "the first row is selected again";
  EXPECT_EQ(login->Update(), Scene::Stay);
}

// A single stored profile is row 0 and is selected on opening, so no row click is needed.
TEST_F(LoginTest, APasswordProtectedProfileIsDeletedOnlyThroughThePasswordScreen) {
  StoreProfile(L"Lo", L"Secret");
  auto login = Open<CLogin>();
  // Even after Yes, a profile with a password goes to the password screen, told to return to the
  // login, and its files stay in place meanwhile.
  platform.dialogs.answers.push_back(true);
  Press(*login, kDelete);
  EXPECT_EQ(login->Update(), Scene::EnterPassword);
  EXPECT_EQ(login->ArgumentsForNext().afterPassword, Scene::Login);
  EXPECT_TRUE(fs::exists("data/profiles/Lo.pro"));
}

TEST_F(LoginTest, ANewPictureIsTheChosenFileScaledIntoTheProfilePicture) {
  StoreProfile(L"Demo");
  StoreProfile(L"Kim");
  // A green 300 x 200 picture that must end up 50 x 50.
  WritePicture(folder, "photos/me.jpg.png", 300, 200, 0, 1, 0);
  folder.Write("photos/notes.txt", "not a picture");
  auto login = Open<CLogin>();

  // Row 0 is Demo, whose picture cannot be changed, so no file dialog opens.
  ClickRow(*login, 0);
  Press(*login, kPicture);
  EXPECT_TRUE(platform.dialogs.fileRequests.empty()) << "the demo keeps its picture";

  ClickRow(*login, 1);
  // The three presses get, in order, a cancelled dialog, a file that is not a picture, and the
  // green picture; the first two leave no Kim.png.
  platform.dialogs.fileAnswers = {std::nullopt, folder.Root() / "photos/notes.txt",
                                  folder.Root() / "photos/me.jpg.png"};
  Press(*login, kPicture);
  Press(*login, kPicture);
  EXPECT_FALSE(fs::exists("data/profiles/Kim.png")) << "cancelled, then no picture";
  Press(*login, kPicture);
  // All three presses asked for a file to open, none to save.
  ASSERT_EQ(platform.dialogs.fileRequests.size(), 3u);
  EXPECT_FALSE(platform.dialogs.fileRequests[0].save);

  // The saved picture is the 300 x 200 one scaled to 50 x 50, and its middle is still green.
  Sprite saved;
  ASSERT_TRUE(saved.LoadPicture(L"data\\profiles\\Kim.png", back.Graphics(),
                                Sprite::Drawing::Transformed, 0));
  EXPECT_EQ(saved.width, 50);
  EXPECT_EQ(saved.height, 50);
  EXPECT_EQ(PixelAt(saved.FramePicture(0), 25, 25), 0xFF00FF00u);
  EXPECT_EQ(profile.name, L"Kim") << "the changed row stays selected";

  login->Draw();
  // The row's picture is drawn 50 wide from 35 into the window, so its middle is at x = 265 on row
  // 1's line y = 205.
  EXPECT_EQ(PixelAt(back.Bitmap(), kWx + 35 + 25, RowY(1)), 0xFF00FF00u);
}

TEST_F(LoginTest, ExportCopiesEveryFileOfEveryProfileIntoTheChosenFolder) {
  StoreProfile(L"Kim");
  StoreProfile(L"Lo");
  folder.Write("data/profiles/Kim.png", "picture");
  folder.Write("data/profiles/Lo.3dp", "diploma");
  folder.MakeFolder("stick");
  // An older Kim.pro already in the folder must be overwritten.
  folder.Write("stick/Kim.pro", "older");
  // Only the folder of the chosen save name matters; whatever.name itself is never written.
  platform.dialogs.fileAnswers = {folder.Root() / "stick/whatever.name"};
  auto login = Open<CLogin>();
  // The export button, 248 right and 357 down in the window, hit 27 in from its corner.
  login->MouseDown(0, kWx + 248 + 27, kWy + 357 + 27);

  ASSERT_EQ(platform.dialogs.fileRequests.size(), 1u);
  EXPECT_TRUE(platform.dialogs.fileRequests[0].save);
  std::vector<std::string> copied;
  for (const auto& entry : fs::directory_iterator("stick")) {
    copied.push_back(entry.path().filename().string());
  }
  std::sort(copied.begin(), copied.end());
  EXPECT_EQ(copied, (std::vector<std::string>{"Kim.opt", "Kim.png", "Kim.pro", "Kim.sta", "Lo.3dp",
                                              "Lo.opt", "Lo.pro", "Lo.sta"}));
  // Equal size with the source shows the older stick/Kim.pro was replaced.
  EXPECT_EQ(fs::file_size("stick/Kim.pro"), fs::file_size("data/profiles/Kim.pro"));
}

TEST_F(LoginTest, KeyboardStepsThroughTheRowsAndButtonsAndEnterClicks) {
  StoreProfile(L"Kim");
  StoreProfile(L"Lo", L"pw");
  auto login = Open<CLogin>();
  // Two Space steps reach row 1, and Return clicks where the pointer stands, selecting Lo.
  platform.PressKey(Key::Space);
  platform.PressKey(Key::Space);
  platform.PressKey(Key::Return);
  DeliverInput();
  EXPECT_EQ(profile.name, L"Lo");
  // Keyboard steps warp the pointer to the middle of the row's picture.
  EXPECT_EQ(platform.pointer.warps.back(), std::make_pair(kWx + 35 + 25, RowY(1)));

  platform.PressKey(Key::Space);  // the log-in button
  platform.PressKey(Key::Return);
  DeliverInput();
  EXPECT_EQ(login->Update(), Scene::EnterPassword);

  // Escape on a fresh screen ends the program rather than staying.
  auto again = Open<CLogin>();
  platform.PressKey(Key::Escape);
  DeliverInput();
  EXPECT_EQ(again->Update(), Scene::Quit);
}

// At the start the options in memory are nobody's: a one-switch trainee must
// still be able to log in, so a listed profile set for one switch makes the
// login scan, at the slowest step time of those so set.
TEST_F(LoginTest, ALoginScansWhenAListedProfileIsSetForOneSwitch) {
  // Each case stores the listed profiles with their one-switch flag and scan time, opens the login
  // and times the first automatic pointer step.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> stored;  // onecontact, scantime of each listed profile
    int firstStepMs;                          // 0: the ring never steps by itself
  };
  const Case cases[] = {
      {"nobody scans", {{0, 1}, {0, 2}}, 0},
      {"one switch user", {{0, 1}, {1, 2}}, 2000},
      {"the slowest of two", {{1, 2}, {1, 4}}, 4000},
      {"a hand-edited step time reads as the default", {{1, 60}}, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is emptied so each case lists only its own profiles.
    fs::remove_all("data/profiles");
    fs::create_directories("data/profiles");
    // The options in memory are reset so any scanning comes only from the stored files.
    profile.options.Reset();
    for (size_t i = 0; i < c.stored.size(); ++i) {
      Profile stored;
      stored.name = L"P" + std::to_wstring(i);
      stored.options.onecontact = c.stored[i].first;
      stored.options.scantime = c.stored[i].second;
      stored.Save(true, true, true);
    }
    auto login = Open<CLogin>();
    // Warps made while opening are dropped so only timed steps are counted.
    platform.pointer.warps.clear();
    // Advances the clock, runs one Update and returns how many steps have happened so far.
    const auto stepsAfter = [&](int ms) {
      platform.clock.Advance(static_cast<uint32_t>(ms));
      login->Update();
      return platform.pointer.warps.size();
    };
    if (c.firstStepMs == 0) {
      EXPECT_EQ(stepsAfter(10000), 0u);
      continue;
    }
    // Checked 10 ms before and 10 ms after the expected time, and the first step lands on row 0's
    // picture.
    EXPECT_EQ(stepsAfter(c.firstStepMs - 10), 0u);
    EXPECT_EQ(stepsAfter(20), 1u);
    EXPECT_EQ(platform.pointer.warps.back(), std::make_pair(kWx + 35 + 25, RowY(0)));
  }
}

// Older files may hold names longer than the new-profile screen now takes.
TEST_F(LoginTest, ALongNameIsCutWithAnEllipsisInsideItsRowAndStillLogsIn) {
  // Sixty characters, far wider than the 244-pixel row.
  const std::wstring name(60, L'W');
  StoreProfile(name);
  auto login = Open<CLogin>();
  login->Draw();
  // Right of the row, up to the buttons, the window shows no text.
  const uint32_t windowColour = PixelAt(back.Bitmap(), kWx + 300, kWy + 5);
  // Every pixel from just right of the row (x = 485) up to the button column (x = 514), over the
  // row's full height, must be that colour, so the cut name never spills.
  for (int x = kWx + 35 + 244 + 1; x < kWx + 309; ++x) {
    for (int y = RowY(0) - 25; y < RowY(0) + 25; ++y) {
      ASSERT_EQ(PixelAt(back.Bitmap(), x, y), windowColour) << x << "," << y;
    }
  }
  // The list keeps the full name; only drawing cuts it.
  EXPECT_EQ(login->RowNames(), std::vector<std::wstring>{name});
  Press(*login, kLogIn);
  EXPECT_EQ(profile.name, name);
  EXPECT_EQ(login->Update(), Scene::Menu);
}

TEST_F(LoginTest, TheOtherButtonsNameTheirScenes) {
  // The Quit case is the button 28 right and 357 down in the window.
  const struct {
    int x, y;
    SceneId next;
  } cases[] = {{ButtonX(), ButtonY(kNew), Scene::NewProfile},
               {ButtonX(), ButtonY(kNumberTest), Scene::NumberTest},
               {kWx + 28 + 27, kWy + 357 + 27, Scene::Quit}};
  for (const auto& c : cases) {
    auto login = Open<CLogin>();
    login->MouseDown(0, c.x, c.y);
    EXPECT_EQ(login->Update(), c.next);
  }
}

}  // namespace
