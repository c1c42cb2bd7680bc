/*
 * Tests the new-profile screen by clicking its buttons and fields at fixed points of a centred 400
 * x 300 background and typing through the platform, then reading back the .pro file the screen
 * writes, one value a line. The fixture opens a fresh CNewProfile for each test; tests that need
 * several screens reassign scene, and the last one hands over to a CLogin to log in as the new
 * profile. Checks cover how level, rounds, plan length and boy or girl reach the files, which
 * names are refused, how long a name may be and that cancelling writes nothing.
 */
#include "screens/NewProfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ProfileScreenTestBed.h"
#include "data/TextFileRead.h"
#include "screens/Login.h"

namespace {

namespace fs = std::filesystem;

// The background is 400 x 300, so it starts at (200, 150).
constexpr int kBx = 200, kBy = 150;
struct Point {
  int x, y;
};
// The middle of a 55 x 55 button at (x, y) of the background.
constexpr Point At(int x, int y) {
  // For example At(15, 165), the first level button, is (200 + 15 + 27, 150 + 165 + 27) = (242,
  // 342).
  return {kBx + x + 27, kBy + y + 27};
}
// Level, rounds and plan-length buttons each stand in a row of three, 65 or 60 pixels apart.
constexpr Point kLevel[] = {At(15, 165), At(80, 165), At(145, 165)};
constexpr Point kRounds[] = {At(15, 230), At(80, 230), At(145, 230)};
constexpr Point kWeeks[] = {At(210, 100), At(270, 100), At(330, 100)};
constexpr Point kBoy = At(15, 100), kGirl = At(80, 100), kCancel = At(270, 230), kOk = At(330, 230);
// Points just inside the top left of the name and password fields.
constexpr Point kNameField = {kBx + 13 + 5, kBy + 47 + 12};
constexpr Point kPasswordField = {kBx + 148 + 5, kBy + 47 + 12};

class NewProfileTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  // Each test starts with a screen already open; reassigning scene replaces it.
  NewProfileTest() { scene = Open<CNewProfile>(); }

  void Click(Point p) {
    platform.Click(p.x, p.y);
    DeliverInput();
  }
  // Focuses the field by clicking it, then types into it.
  void Type(Point field, const std::string& text) {
    Click(field);
    platform.TypeText(text);
    DeliverInput();
  }
  // Reads a stored profile back from the path profiles are saved under.
  std::vector<std::wstring> ProLines(const std::wstring& name) {
    CTextFileRead file(L"data\\profiles\\" + name + L".pro");
    std::vector<std::wstring> lines;
    std::wstring line;
    while (file.ReadLine(line)) lines.push_back(line);
    return lines;
  }

  std::unique_ptr<CNewProfile> scene;
};

TEST_F(NewProfileTest, ALevelAlsoChoosesTheRoundsOfItsColumnUntilRoundsAreChosen) {
  // In these cases the rounds follow whichever of level or rounds was clicked last, a level giving
  // its column's 8, 9 or 10.
  const struct {
    std::vector<Point> clicks;
    TrainingLevel level;
    int rounds;
  } cases[] = {
      {{}, TrainingLevel::Easy, 8},
      {{kLevel[2], kRounds[0]}, TrainingLevel::Hard, 8},
      {{kRounds[0], kLevel[1]}, TrainingLevel::Medium, 9},
      {{kLevel[2]}, TrainingLevel::Hard, 10},
  };
  for (const auto& c : cases) {
    scene = Open<CNewProfile>();
    for (const Point& p : c.clicks) Click(p);
    EXPECT_EQ(profile.level, c.level);
    EXPECT_EQ(profile.roundsPerGame, c.rounds);
  }
}

TEST_F(NewProfileTest, OkWithTheDefaultsCreatesABoyOnLevelOneWithATwentyFiveDayPlan) {
  // A name outside ASCII checks that the file name and the first line both keep it.
  Type(kNameField, "Åsa");
  Click(kOk);
  EXPECT_EQ(scene->Update(), Scene::Login);

  const auto pro = ProLines(L"Åsa");
  // Lines read here: 0 name, 1 password, 2 level, 3 M or F, 8 today's date, 33 training day, 64
  // rounds, 65 plan days.
  ASSERT_GE(pro.size(), 66u);
  EXPECT_EQ(pro[0], L"Åsa");
  EXPECT_EQ(pro[1], L"");
  EXPECT_EQ(pro[2], L"1");
  EXPECT_EQ(pro[3], L"M");
  EXPECT_EQ(pro[33], L"1") << "the first training day starts today";
  EXPECT_EQ(pro[8], profile.Today());
  EXPECT_EQ(pro[64], L"8");
  EXPECT_EQ(pro[65], L"25");
  EXPECT_TRUE(fs::exists("data/profiles/Åsa.opt"));
  EXPECT_TRUE(fs::exists("data/profiles/Åsa.sta"));
  Sprite picture;
  ASSERT_TRUE(picture.LoadPicture(L"data\\profiles\\Åsa.png", back.Graphics(),
                                  Sprite::Drawing::Transformed, 0));
  EXPECT_EQ(PixelAt(picture.FramePicture(0), 25, 25), 0xFF0000FFu) << "the boy's picture";
}

TEST_F(NewProfileTest, EveryChoiceReachesTheFiles) {
  Type(kNameField, "Kim");
  Type(kPasswordField, "Pass word");
  Click(kLevel[1]);
  // The first plan-length button gives 15 days in place of the default 25.
  Click(kWeeks[0]);
  Click(kGirl);
  Click(kOk);
  const auto pro = ProLines(L"Kim");
  ASSERT_GE(pro.size(), 66u);
  EXPECT_EQ(pro[1], L"Pass word");
  EXPECT_EQ(pro[2], L"2");
  EXPECT_EQ(pro[3], L"F");
  EXPECT_EQ(pro[64], L"9");
  EXPECT_EQ(pro[65], L"15");
  Sprite picture;
  ASSERT_TRUE(picture.LoadPicture(L"data\\profiles\\Kim.png", back.Graphics(),
                                  Sprite::Drawing::Transformed, 0));
  EXPECT_EQ(PixelAt(picture.FramePicture(0), 25, 25), 0xFFFF0000u) << "the girl's picture";
}

TEST_F(NewProfileTest, EmptyTakenOrUnsafeNamesAreLeftForCorrection) {
  StoreProfile(L"Kim");
  // Empty, differing only in case from Kim, holding path parts, a reserved device name, a question
  // mark or a trailing dot; each must keep the screen open.
  for (const char* name : {"", "kim", "../outside", "a/b", "CON", "what?", "dot."}) {
    scene = Open<CNewProfile>();
    Type(kNameField, name);
    Click(kOk);
    EXPECT_EQ(scene->Update(), Scene::Stay) << name;
  }
  // No file was written outside the profiles folder.
  EXPECT_FALSE(fs::exists("data/outside.pro"));
  EXPECT_EQ(std::distance(fs::directory_iterator("data/profiles"), fs::directory_iterator()), 3)
      << "only Kim's three files";
}

// Bytes that encode no character (here a surrogate) once let a name pass that
// is written to disk as another profile's name, overwriting its files.
TEST_F(NewProfileTest, ANameNeverTakesTheFilesOfAnotherProfile) {
  StoreProfile(L"Bo\uFFFD", L"", 7);
  Type(kNameField, "Bo\xED\xA0\x80");
  Click(kOk);
  Profile stored;
  stored.name = L"Bo\uFFFD";
  // The other profile still loads with its 7 coins, so its files were not overwritten.
  ASSERT_TRUE(stored.Load(true, false, false));
  EXPECT_EQ(stored.coinBalance, 7);
}

TEST_F(NewProfileTest, ANameIsAsLongAsTheLoginListShows) {
  Type(kNameField, "Maximiliana-Charlotta");
  Click(kOk);
  // The 21-character name is stored as its first 16 characters.
  EXPECT_TRUE(fs::exists("data/profiles/Maximiliana-Char.pro"));
}

TEST_F(NewProfileTest, CancelAndEscapeWriteNothing) {
  Type(kNameField, "Kim");
  Click(kCancel);
  EXPECT_EQ(scene->Update(), Scene::Login);
  // A fresh screen for the Escape half, since Cancel already ended the first.
  scene = Open<CNewProfile>();
  platform.PressKey(Key::Escape);
  DeliverInput();
  EXPECT_EQ(scene->Update(), Scene::Login);
  EXPECT_FALSE(fs::exists("data/profiles/Kim.pro"));
}

// Keyboard alone: type the name, Tab to the password, Tab to the buttons,
// step to girl, choose her, step on to OK.
TEST_F(NewProfileTest, AProfileCanBeMadeWithTheKeyboardAlone) {
  platform.TypeText("Lo Ma");
  // Back removes the last typed letter, so the name becomes Lo M.
  platform.PressKey(Key::Back);
  // Tab moves from the name field to the password field, and the next Tab to the buttons.
  platform.PressKey(Key::Tab);
  platform.TypeText("pw");
  platform.PressKey(Key::Tab);
  for (int i = 0; i < 7; ++i) platform.PressKey(Key::Space);  // level 1 .. girl
  // Return chooses the girl; the five Spaces after it walk on to OK.
  platform.PressKey(Key::Return);
  for (int i = 0; i < 5; ++i) platform.PressKey(Key::Space);  // 3 weeks .. OK
  platform.PressKey(Key::Return);
  DeliverInput();
  EXPECT_EQ(scene->Update(), Scene::Login);
  const auto pro = ProLines(L"Lo M");
  ASSERT_GE(pro.size(), 66u);
  EXPECT_EQ(pro[1], L"pw");
  EXPECT_EQ(pro[3], L"F");
}

// The whole way of a new trainee: create, then log in on the login screen.
TEST_F(NewProfileTest, ANewProfileIsListedAndLogsIn) {
  Type(kNameField, "Noor");
  Click(kLevel[2]);
  Click(kOk);
  ASSERT_EQ(scene->Update(), Scene::Login);
  // Destroying the screen and resetting the profile make the login read everything from the files.
  scene.reset();

  profile.Reset();
  auto login = Open<CLogin>();
  EXPECT_EQ(login->RowNames(), std::vector<std::wstring>{L"Noor"});
  // The login screen's log-in button, at (541, 132).
  login->MouseDown(0, 205 + 309 + 27, 85 + 20 + 27);  // log in
  EXPECT_EQ(login->Update(), Scene::Menu);
  EXPECT_EQ(profile.name, L"Noor");
  EXPECT_EQ(profile.level, TrainingLevel::Hard);
  EXPECT_EQ(profile.roundsPerGame, 10);
  EXPECT_EQ(profile.trainingDay, 1);
}

}  // namespace
