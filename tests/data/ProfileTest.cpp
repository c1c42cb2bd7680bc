/*
 * Tests how Profile writes and reads a trainee's .pro, .opt and .sta files and numbered diploma
 * files in data/profiles, how hand-made or damaged files are repaired on load, how the profiles
 * folder is chosen from data/paths.txt and the environment, and how training days advance. Each
 * test runs in a fresh TestFolder. As the cases show, the three flags of Load, Save and Delete
 * select the .pro, .opt and .sta files in that order. SafeFileTest checks WriteFileSafely, the
 * helper that replaces a file only once its writer has finished.
 */
#include "data/Profile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include "ScopedEnv.h"
#include "TestFolder.h"
#include "data/SafeFile.h"
#include "data/TextFileException.h"
#include "data/TextFileWrite.h"
#include "platform/NativePath.h"

namespace {

namespace fs = std::filesystem;

const std::string kMark = "\xEF\xBB\xBF";
// 2026-12-12 12:00 UTC and the days after it.
constexpr std::time_t kDay0 = 1797076800;
constexpr std::time_t kOneDay = 24 * 60 * 60;

// A file as the program writes it: byte-order mark, every line ended by CR LF.
std::string FileOf(const std::vector<std::string>& lines) {
  std::string content = kMark;
  for (const auto& line : lines) content += line + "\r\n";
  return content;
}

// Binary mode keeps the CR LF line ends and the leading mark byte for byte, so whole files can be
// compared exactly.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The 66 lines of a fresh profile called name.
std::vector<std::string> DefaultProLines(const std::string& name) {
  std::vector<std::string> lines = {name, "", "1", "M", "1", "-", "-"};
  for (int i = 0; i < 25; ++i) lines.push_back("-");
  lines.push_back("0");
  for (int game = 0; game < 10; ++game) {
    lines.insert(lines.end(), {"0", "0", game == 6 ? "1" : "0"});
  }
  lines.insert(lines.end(), {"0", "8", "25"});
  return lines;
}

class ProfileTest : public testing::Test {
 protected:
  // Reset gives known defaults. now is a lambda that reads the date field, so a test moves the
  // calendar simply by adding kOneDay to date.
  ProfileTest() {
    folder.MakeFolder("data/profiles");
    profile.Reset();
    profile.now = [this] { return date; };
  }

  void WriteProfileFile(const std::string& fileName, const std::string& content) {
    folder.Write("data/profiles/" + fileName, content);
  }
  fs::path ProfilePath(const std::string& fileName) const {
    return folder.Root() / "data/profiles" / fileName;
  }

  TestFolder folder;
  Profile profile;
  std::time_t date = kDay0;
};

TEST_F(ProfileTest, SavedFilesHaveTheExactLayoutAndLoadBack) {
  profile.name = L"Åsa";
  profile.password = L"Hemligt";
  profile.level = TrainingLevel::Hard;
  profile.dayDates[1] = L"12/12/26";
  profile.trainingDay = 4;
  profile.gameDays[9] = 3;
  profile.savedSpan[2] = 5;
  profile.coinBalance = 42;
  profile.roundsPerGame = 10;
  profile.planDays = 15;
  profile.options.music = 0;
  profile.options.realSetting = 0.35;
  profile.statistics.Add(Statistics::kScore, 24, 9, 9, 17);
  profile.statistics.Add(Statistics::kRightForward, 0, 0, 1, 3);
  ASSERT_TRUE(profile.Save(true, true, true));

  auto pro = DefaultProLines("Åsa");
  pro[1] = "Hemligt", pro[2] = "3", pro[8] = "12/12/26";
  pro[33] = "4", pro[33 + 3 * 2 + 1] = "5", pro[33 + 3 * 9] = "3";
  pro[63] = "42", pro[64] = "10", pro[65] = "15";
  EXPECT_EQ(ReadAll(ProfilePath("Åsa.pro")), FileOf(pro));
  EXPECT_EQ(ReadAll(ProfilePath("Åsa.opt")),
            FileOf({"1", "0", "1", "1", "1", "0", "0", "0", "1",    "1", "1",
                    "1", "1", "1", "1", "1", "1", "1", "3", "0.35", "0", "0"}));
  const std::string sta = ReadAll(ProfilePath("Åsa.sta"));
  // The statistics file always has 12500 lines, whatever counts it holds.
  ASSERT_EQ(std::count(sta.begin(), sta.end(), '\n'), 12500);
  // Day 0, row 0, span 1 is the second cell; its R0 is line 6.
  EXPECT_EQ(sta.substr(3, 21), "0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n0\r\n");
  // The file ends with the kScore count 17 at day 24, game 9, span 9, which is the last cell
  // written.
  EXPECT_EQ(sta.substr(sta.size() - 6), "\r\n17\r\n");

  Profile loaded;
  loaded.name = L"Åsa";
  loaded.Load(true, true, true);
  EXPECT_EQ(loaded.password, L"Hemligt");
  EXPECT_EQ(loaded.dayDates[1], L"12/12/26");
  EXPECT_EQ(loaded.trainingDay, 4);
  EXPECT_EQ(loaded.gameDays[9], 3);
  EXPECT_EQ(loaded.savedSpan[2], 5);
  // savedDirection[6] was never set here; its 1 comes from the third line of slot 6 in the default
  // layout.
  EXPECT_EQ(loaded.savedDirection[6], 1);
  EXPECT_EQ(loaded.coinBalance, 42);
  EXPECT_EQ(loaded.roundsPerGame, 10);
  EXPECT_EQ(loaded.planDays, 15);
  EXPECT_EQ(loaded.options.music, 0);
  EXPECT_DOUBLE_EQ(loaded.options.realSetting, 0.35);
  EXPECT_EQ(loaded.statistics.At(Statistics::kScore, 24, 9, 9), 17);
  EXPECT_EQ(loaded.statistics.At(Statistics::kRightForward, 0, 0, 1), 3);
}

TEST_F(ProfileTest, HandMadeProfileFilesLoadWithTheirRepairs) {
  const auto full = DefaultProLines("Kim");
  auto oldFile = full;
  oldFile.resize(64);
  auto sevenRounds = full;
  sevenRounds[2] = "3", sevenRounds[64] = "7", sevenRounds[65] = "40";
  auto garbage = full;
  garbage[33] = "many", garbage[63] = " 12coins", garbage[64] = "", garbage[65] = "20";
  auto otherName = full;
  otherName[0] = "../../evil";
  auto oddLevel = full;
  oddLevel[2] = "9", oddLevel[64] = "12";

  // A 64-line file lacks the rounds and plan lines: 9 rounds in memory stay, but 7 become 8. At
  // level 3, 7 and 12 rounds both read as 10, and plan 40 falls back to 25. Each line is read by
  // its leading number, so " 12coins" gives 12 coins and "many" a training day of 0. An empty line
  // counts as absent and leaves the 9 in memory. A level of 9 reads as Hard.
  const struct {
    const char* what;
    std::string content;
    int roundsInMemory;
    TrainingLevel level;
    int rounds, planDays, trainingDay, coins;
  } cases[] = {
      {"64-line file, rounds in range stay", FileOf(oldFile), 9, TrainingLevel::Easy, 9, 25, 0, 0},
      {"64-line file, rounds out of range", FileOf(oldFile), 7, TrainingLevel::Easy, 8, 25, 0, 0},
      {"7 rounds at level 3, plan 40", FileOf(sevenRounds), 9, TrainingLevel::Hard, 10, 25, 0, 0},
      {"non-numbers read as 0, an empty line 65 is missing", FileOf(garbage), 9,
       TrainingLevel::Easy, 9, 20, 0, 12},
      {"no final line end", FileOf(full).substr(0, FileOf(full).size() - 2), 9, TrainingLevel::Easy,
       8, 25, 0, 0},
      {"truncated after line 10 keeps the rest",
       FileOf({"Kim", "pw", "2", "F", "1", "-", "-", "a", "b", "c"}), 9, TrainingLevel::Medium, 9,
       25, 0, 0},
      {"empty file", "", 9, TrainingLevel::Easy, 9, 25, 0, 0},
      {"a level of no meaning is the hardest", FileOf(oddLevel), 9, TrainingLevel::Hard, 10, 25, 0,
       0},
  };
  for (const auto& c : cases) {
    profile.Reset();
    profile.roundsPerGame = c.roundsInMemory;
    WriteProfileFile("Kim.pro", c.content);
    profile.name = L"Kim";
    profile.Load(true, false, false);
    EXPECT_EQ(profile.name, L"Kim") << c.what;
    EXPECT_EQ(profile.level, c.level) << c.what;
    EXPECT_EQ(profile.roundsPerGame, c.rounds) << c.what;
    EXPECT_EQ(profile.planDays, c.planDays) << c.what;
    EXPECT_EQ(profile.trainingDay, c.trainingDay) << c.what;
    EXPECT_EQ(profile.coinBalance, c.coins) << c.what;
  }

  // A hand-edited first line never renames the profile: its files keep their place.
  WriteProfileFile("Kim.pro", FileOf(otherName));
  // The name is still Kim, so the same Kim.pro is read again; its first line "../../evil" is not
  // taken as the name.
  profile.Load(true, false, false);
  EXPECT_EQ(profile.name, L"Kim");
}

// The file keeps such a character as a surrogate pair; the trainee types it
// as one character, so it must read back as one or the profile is locked.
TEST_F(ProfileTest, APasswordBeyondTheBasicPlaneReadsBackAsTyped) {
  profile.name = L"Kim\U0001F98A";
  profile.password = L"r\U0001F600v";
  ASSERT_TRUE(profile.Save(true, false, false));
  Profile loaded;
  loaded.name = profile.name;
  ASSERT_TRUE(loaded.Load(true, false, false));
  EXPECT_EQ(loaded.password, profile.password);
}

TEST_F(ProfileTest, Utf16FilesFromOtherEditorsLoad) {
  // "Bo" with password "ö", UTF-16 little endian with its mark, then nothing more.
  const std::string utf16(
      "\xFF\xFE"
      "B\0o\0\r\0\n\0\xF6\0",
      12);
  WriteProfileFile("Bo.pro", utf16);
  profile.name = L"Bo";
  profile.Load(true, false, false);
  EXPECT_EQ(profile.password, L"ö");
  // The file has only two lines, so the level and every later value keep the defaults from Reset.
  EXPECT_EQ(profile.level, TrainingLevel::Easy);
}

TEST_F(ProfileTest, OptionsAndStatisticsRepairOnlyWhatTheFormatSays) {
  // An options file from before the last two lines.
  profile.options.visual = 1;
  profile.options.senior = 1;
  WriteProfileFile("Kim.opt", FileOf({"0", "0", "1", "1", "1", "1", "1", "1", "0", "1",
                                      "0", "1", "1", "1", "1", "1", "1", "1", "5", "junk"}));
  // R0 and R4 of the first cell hold 1531; R4 of the second -1; then the file ends.
  WriteProfileFile("Kim.sta", FileOf({"1531", "0", "0", "0", "1531", "2", "0", "0", "0", "-1"}));
  // A score put into a cell past the .sta file's last line must survive the load.
  profile.statistics.Add(Statistics::kScore, 3, 3, 3, 9);
  profile.name = L"Kim";
  profile.Load(false, true, true);

  EXPECT_EQ(profile.options.sound, 0);
  EXPECT_EQ(profile.options.gameEnabled[2], 0);
  EXPECT_EQ(profile.options.scantime, 5);
  EXPECT_EQ(profile.options.realSetting, 0.0);
  EXPECT_EQ(profile.options.visual, 0);
  EXPECT_EQ(profile.options.senior, 0);
  // 1531 is kept on the R0 line but reads as 0 on the score line, as does the -1 in the second
  // cell.
  EXPECT_EQ(profile.statistics.At(Statistics::kRightForward, 0, 0, 0), 1531);
  EXPECT_EQ(profile.statistics.At(Statistics::kScore, 0, 0, 0), 0);
  EXPECT_EQ(profile.statistics.At(Statistics::kRightForward, 0, 0, 1), 2);
  EXPECT_EQ(profile.statistics.At(Statistics::kScore, 0, 0, 1), 0);
  EXPECT_EQ(profile.statistics.At(Statistics::kScore, 3, 3, 3), 9) << "beyond the file's end";
}

// Scan times of 1 and 5 are kept; 0, 6, -4 and 2000000000 all read as the default 3.
TEST_F(ProfileTest, AScanTimeOutsideItsSecondsReadsAsTheDefault) {
  const struct {
    const char* stored;
    int read;
  } cases[] = {{"1", 1}, {"5", 5}, {"0", 3}, {"6", 3}, {"-4", 3}, {"2000000000", 3}};
  for (const auto& c : cases) {
    WriteProfileFile("Kim.opt", FileOf({"1", "1", "1", "1", "1", "0", "1", "0", "1",      "1",
                                        "1", "1", "1", "1", "1", "1", "1", "1", c.stored, "0.2"}));
    profile.name = L"Kim";
    // Each case starts from the default options, so a value left by the previous case cannot pass
    // for this case's result.
    profile.options.Reset();
    profile.Load(false, true, false);
    EXPECT_EQ(profile.options.scantime, c.read) << c.stored;
  }
}

// Seven right trials at span 5 forward, or two at span 9 backward, used to
// read back as no score at all.
TEST_F(ProfileTest, ScoresARealRunReachesSurviveASaveAndReload) {
  profile.name = L"Kim";
  profile.statistics.Add(Statistics::kScore, 1, 2, 5, 7 * 5 * 5);
  // 10 * 9 * 17 = 1530 must read back as it is, while 1531 in the options test reads as 0.
  profile.statistics.Add(Statistics::kScore, 1, 6, 9, 10 * 9 * 17);
  ASSERT_TRUE(profile.Save(false, false, true));
  Profile reloaded;
  reloaded.name = L"Kim";
  reloaded.profilesFolder = profile.profilesFolder;
  reloaded.Load(false, false, true);
  EXPECT_EQ(reloaded.statistics.At(Statistics::kScore, 1, 2, 5), 175);
  EXPECT_EQ(reloaded.statistics.At(Statistics::kScore, 1, 6, 9), 1530);
}

TEST(StatisticsTest, CountsOutsideTheTablesAreIgnoredAndHugeOnesStay) {
  Statistics statistics;
  // Day -1 or 25, game 10 and span 10 all fall outside the tables: the Add is dropped and At there
  // gives 0.
  for (const auto& [day, game, span] : {std::tuple{-1, 1, 1}, {25, 1, 1}, {0, 10, 1}, {0, 1, 10}}) {
    statistics.Add(Statistics::kRightForward, day, game, span, 1);
    EXPECT_EQ(statistics.At(Statistics::kRightForward, day, game, span), 0);
  }
  statistics.Add(Statistics::kWrongForward, 3, 4, 5, INT32_MAX);
  statistics.Add(Statistics::kWrongForward, 3, 4, 5,
                 1);  // a hand-edited count at the end of its range
  // Adding 1 to INT32_MAX leaves the count at INT32_MAX rather than wrapping around.
  EXPECT_EQ(statistics.At(Statistics::kWrongForward, 3, 4, 5), INT32_MAX);
}

TEST_F(ProfileTest, MissingFilesLeaveEverythingAsItWas) {
  profile.name = L"Nobody";
  profile.coinBalance = 7;
  profile.options.sound = 0;
  // None of Nobody's files exist; Load still returns true and changes no field.
  EXPECT_TRUE(profile.Load(true, true, true));
  EXPECT_EQ(profile.coinBalance, 7);
  EXPECT_EQ(profile.options.sound, 0);
}

TEST_F(ProfileTest, DiplomaFilesPlaceOnlyValidPlacedStickers) {
  // Each sticker entry takes four lines: index, placed flag, x and y. Entries for index 7 or -1
  // are skipped, and the entry flagged 0 stays unplaced. The empty index line ends the list, so
  // sticker 3 is never placed.
  WriteProfileFile("Kim.2dp", FileOf({"0",  "1", "10.5", "20",          // placed
                                      "1",  "0", "30",   "40",          // not placed
                                      "7",  "1", "1",    "1",           // no such sticker
                                      "-1", "1", "1",    "1",           // no such sticker
                                      "2",  "1", "55",   "66",          // placed
                                      "",   "3", "1",    "9",  "9"}));  // after the end
  profile.name = L"Kim";
  std::vector<DiplomaSticker> stickers(4);
  ASSERT_TRUE(profile.ReadDiploma(2, stickers));
  EXPECT_TRUE(stickers[0].placed);
  EXPECT_DOUBLE_EQ(stickers[0].x, 10.5);
  EXPECT_FALSE(stickers[1].placed);
  EXPECT_TRUE(stickers[2].placed);
  EXPECT_DOUBLE_EQ(stickers[2].y, 66);
  EXPECT_FALSE(stickers[3].placed);

  ASSERT_TRUE(profile.WriteDiploma(4, stickers));
  // Every sticker is written in order into the file named by the diploma number; unplaced ones get
  // flag 0 and coordinates 0 0, whatever was read for them.
  EXPECT_EQ(ReadAll(ProfilePath("Kim.4dp")), FileOf({"0", "1", "10.5", "20", "1", "0", "0", "0",
                                                     "2", "1", "55", "66", "3", "0", "0", "0"}));
  // There is no Kim.5dp, so reading diploma 5 fails.
  EXPECT_FALSE(profile.ReadDiploma(5, stickers));
}

// AdvanceDay starts a new training day only when the calendar date differs from lastDayDate, and
// records Today in dayDates.
TEST_F(ProfileTest, ATrainingDayStartsOncePerCalendarDate) {
  profile.name = L"Kim";
  EXPECT_TRUE(profile.AdvanceDay());
  EXPECT_EQ(profile.trainingDay, 1);
  EXPECT_EQ(profile.dayDates[1], profile.Today());
  EXPECT_EQ(profile.lastDayDate, profile.Today());

  // A game played on the current date does not start another day on that same date.
  profile.gameDays[3] = 1;
  EXPECT_TRUE(profile.AdvanceDay());
  EXPECT_EQ(profile.trainingDay, 1) << "same date";

  date += kOneDay;
  EXPECT_TRUE(profile.AdvanceDay());
  EXPECT_EQ(profile.trainingDay, 2);
  EXPECT_NE(profile.dayDates[2], profile.dayDates[1]);

  // The last day of the plan has been played.
  profile.gameDays[3] = 24;
  date += kOneDay;
  EXPECT_FALSE(profile.AdvanceDay());
  EXPECT_EQ(profile.trainingDay, 25);
  EXPECT_EQ(profile.dayDates[25], L"-");

  profile.gameDays[3] = 99;
  // The day reached stays at 25 even with a game day of 99.
  EXPECT_EQ(profile.TrainingDayReached(), 25);
}

TEST_F(ProfileTest, PathsFileChoosesTheProfilesFolder) {
  folder.MakeFolder("elsewhere");
  const struct {
    const char* what;
    const char* pathsTxt;  // nullptr: no file
    std::wstring folder;
  } cases[] = {
      {"no file", nullptr, L"data\\profiles\\"},
      {"first line", "elsewhere\\\r\n", L"elsewhere\\"},
      {"first line without its separator", "elsewhere", L"elsewhere\\"},
      {"second line is created", "elsewhere\\\r\nclass 2b", L"elsewhere\\class 2b\\"},
      {"second line that cannot be made", "elsewhere\\\r\nno\\such\\place", L"elsewhere\\"},
      {"empty lines", "\r\n\r\n", L"data\\profiles\\"},
  };
  for (const auto& c : cases) {
    fs::remove("data/paths.txt");
    if (c.pathsTxt) folder.Write("data/paths.txt", c.pathsTxt);
    profile.ChooseFolder();
    EXPECT_EQ(profile.profilesFolder, c.folder) << c.what;
  }
  // The sub-folder case really created the folder on disk.
  EXPECT_TRUE(fs::is_directory("elsewhere/class 2b"));
}

// With USER in paths.txt, the folder is the documents folder from user-dirs.dirs, with $HOME
// expanded, followed by the program's name, and it is created.
TEST_F(ProfileTest, PerUserFolderLiesInTheDocumentsFolder) {
  const fs::path home = folder.Root() / "home";
  ScopedEnv homeEnv("HOME", home.string());
  ScopedEnv configEnv("XDG_CONFIG_HOME", (home / ".config").string());
  folder.Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokument\"\n");
  folder.Write("data/paths.txt", "USER");

  profile.ChooseFolder();
  const std::wstring programName = profile.Text(TextId::ProgramName);
  EXPECT_EQ(profile.profilesFolder,
            FromUtf8((home / "Dokument").string()) + L"\\" + programName + L"\\");
  EXPECT_TRUE(fs::is_directory(home / "Dokument" / ToUtf8(programName)));
}

// Where profiles go when the program's own folder is read-only, as it is
// once installed, with the environment a desktop may or may not give.
TEST_F(ProfileTest, ReadOnlyProgramFolderSendsProfilesToTheUsersDataFolder) {
  // With a read-only program folder and nothing in paths.txt, profiles go under XDG_DATA_HOME when
  // it is an absolute path, otherwise under HOME/.local/share, and with neither to data\profiles\.
  // A folder named in paths.txt wins in every case; USER without HOME falls back to the data
  // folder.
  const fs::path root = folder.Root();
  const std::string home = (root / "home").string(), dataHome = (root / "xdg").string();
  const std::string documents = "documents";  // stands for the USER folder
  folder.MakeFolder("elsewhere");
  const struct {
    const char* what;
    bool writable;
    const char* pathsTxt;  // nullptr: no file
    std::optional<std::string> home, dataHome;
    std::string folder;  // program-relative, or absolute without its separator
  } cases[] = {
      {"writable program folder", true, nullptr, home, dataHome, "data\\profiles\\"},
      {"XDG_DATA_HOME set", false, nullptr, home, dataHome, dataHome + "/velmora/profiles"},
      {"XDG_DATA_HOME unset", false, nullptr, home, {}, home + "/.local/share/velmora/profiles"},
      {"XDG_DATA_HOME empty", false, nullptr, home, "", home + "/.local/share/velmora/profiles"},
      {"XDG_DATA_HOME relative is ignored", false, nullptr, home, "xdg",
       home + "/.local/share/velmora/profiles"},
      {"no HOME, XDG_DATA_HOME set", false, nullptr, {}, dataHome,
       dataHome + "/velmora/profiles"},
      {"no HOME and no XDG_DATA_HOME: nowhere better", false, nullptr, {}, {},
       "data\\profiles\\"},
      {"paths.txt folder", false, "elsewhere", home, dataHome, "elsewhere\\"},
      {"paths.txt sub-folder", false, "elsewhere\r\nclass 2b", home, dataHome,
       "elsewhere\\class 2b\\"},
      {"paths.txt USER", false, "USER", home, dataHome, documents},
      {"paths.txt USER without HOME", false, "USER", {}, dataHome, dataHome + "/velmora/profiles"},
  };
  // Each case clears home and xdg and rewrites paths.txt, and ScopedEnv sets or unsets each
  // variable for that case only. canWriteIn answers the case's writable flag for any folder.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root / "home");
    fs::remove_all(root / "xdg");
    fs::remove("data/paths.txt");
    if (c.pathsTxt) folder.Write("data/paths.txt", c.pathsTxt);
    ScopedEnv homeEnv("HOME", c.home);
    ScopedEnv dataEnv("XDG_DATA_HOME", c.dataHome);
    ScopedEnv configEnv("XDG_CONFIG_HOME", {});
    profile.canWriteIn = [&c](const fs::path&) { return c.writable; };
    profile.ChooseFolder();

    std::wstring expected = FromUtf8(c.folder);
    if (c.folder == documents) {
      // With XDG_CONFIG_HOME unset and no user-dirs file, USER means HOME/Documents, followed by
      // the program's name.
      expected = FromUtf8(home + "/Documents\\") + profile.Text(TextId::ProgramName) + L"\\";
    } else if (c.folder.front() == '/') {
      // Absolute folders keep their forward slashes and get a backslash appended.
      expected += L"\\";
    }
    EXPECT_EQ(profile.profilesFolder, expected);
    // The folder is made on demand and takes the profile's files.
    profile.name = L"Kim";
    // Save must create the chosen folder, so each case checks that a .pro file really lands there.
    EXPECT_TRUE(profile.Save(true, false, false));
    EXPECT_TRUE(fs::is_regular_file(NativePath(profile.FilePath(L".pro"))));
  }
}

TEST_F(ProfileTest, DeleteRemovesEveryFileOfTheProfileAndNothingElse) {
  profile.name = L"Kim";
  profile.Save(true, true, true);
  // Delete removes Kim's own files, its picture, every numbered diploma, its trial log and the
  // leftover temporaries starting with ".Kim.", but not Kimberly.pro, whose name only begins with
  // Kim.
  for (const char* extra : {"Kim.png", "Kim.0dp", "Kim.4dp", "Kim.csv", ".Kim.sta.tmp",
                            ".Kim.2dp.tmp", ".Kim.png.tmp", "Kimberly.pro"}) {
    WriteProfileFile(extra, "x");
  }
  profile.Delete(true, true, true);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.Root() / "data/profiles")) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"Kimberly.pro"});
  profile.Delete(true, true, true);  // nothing left to delete is no error
}

// Names that climb out of the folder, are empty, or hold a line break give an empty FilePath. Save
// then fails and Delete touches nothing: the file outside survives and data/profiles stays empty.
TEST_F(ProfileTest, NamesReachingOutsideTheFolderTouchNoFile) {
  folder.Write("data/secret.pro", FileOf(DefaultProLines("secret")));
  for (const std::wstring name : {L"..\\secret", L"../secret", L"..", L"", L"a\nb"}) {
    profile.name = name;
    EXPECT_EQ(profile.FilePath(L".pro"), L"");
    EXPECT_FALSE(profile.Save(true, true, true));
    profile.Delete(true, true, true);
  }
  EXPECT_TRUE(fs::exists("data/secret.pro"));
  EXPECT_EQ(std::distance(fs::directory_iterator("data/profiles"), fs::directory_iterator()), 0);
}

// A disk that fills up half way through the statistics: the old files stay whole.
TEST_F(ProfileTest, ASaveThatFailsHalfWayKeepsThePreviousFiles) {
  profile.name = L"Kim";
  profile.coinBalance = 5;
  profile.statistics.Add(Statistics::kRightForward, 1, 1, 1, 1);
  ASSERT_TRUE(profile.Save(true, true, true));
  const std::string oldPro = ReadAll(ProfilePath("Kim.pro"));
  const std::string oldSta = ReadAll(ProfilePath("Kim.sta"));

  profile.coinBalance = 6;
  profile.statistics.Add(Statistics::kRightForward, 1, 1, 1, 1);
  // RLIMIT_FSIZE caps the size of any file the process writes. Ignoring SIGXFSZ turns an overrun
  // into a failed write instead of ending the test process. Both are restored right after the
  // Save.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;  // more than a ".pro", far less than a ".sta"
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = profile.Save(true, false, true);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  // The .pro file fits under the limit and is replaced; the .sta file does not, so it keeps its
  // old bytes and leaves no temporary behind.
  EXPECT_NE(ReadAll(ProfilePath("Kim.pro")), oldPro) << "the small file was saved";
  EXPECT_EQ(ReadAll(ProfilePath("Kim.sta")), oldSta);
  EXPECT_FALSE(fs::exists(ProfilePath(".Kim.sta.tmp")));
}

// The writer throws after writing part of its text, so WriteFileSafely returns false, keeps the
// old content and removes .file.txt.tmp. A writer that returns normally replaces the file, leading
// mark included. A path into a missing folder fails.
TEST(SafeFileTest, AWriterThatThrowsLeavesTheOldFileAndNoTemporary) {
  TestFolder folder;
  folder.Write("file.txt", "old");
  EXPECT_FALSE(WriteFileSafely(L"file.txt", [](CTextFileWrite& file) {
    file.WriteText(L"half");
    throw CTextFileException(28);
  }));
  EXPECT_EQ(ReadAll("file.txt"), "old");
  EXPECT_FALSE(fs::exists(".file.txt.tmp"));

  EXPECT_TRUE(WriteFileSafely(L"file.txt", [](CTextFileWrite& file) { file.WriteText(L"new"); }));
  EXPECT_EQ(ReadAll("file.txt"), kMark + "new");
  EXPECT_FALSE(WriteFileSafely(L"no\\such\\folder\\file.txt", [](CTextFileWrite&) {}));
}

}  // namespace
