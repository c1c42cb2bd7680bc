/*
 * Tests the statistics screen. It has an overview of nine small graphs, a two-graph detail of one
 * game, week and stat-type buttons, and stop, save, print and export buttons. CraftGameOne fills
 * the profile's statistics by table, day index, game, span and count. The drawing tests then read
 * pixels of the back bitmap where the screen's geometry puts axes, grid levels and points.
 * Printing, saving and exporting go through the recording printer and file dialogs, whose queued
 * answers stand for the user's choices. Clicks go to sprite centres, and keys pass through the
 * platform queue and DeliverInput.
 */
#include "screens/StatScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ProfileScreenTestBed.h"
#include "platform/NativePath.h"

namespace {

using Table = Statistics::Table;
// Opaque colours as PixelAt returns them, with alpha in the top byte. Axes are black, the
// background white, grid levels grey, forward points blue and backward points purple.
constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kGrey = 0xFF808080;
constexpr uint32_t kBlue = 0xFF0000FF, kPurple = 0xFF800080;

class StatScreenTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  // This writes the buttons, the week and stat-type buttons and the first look of each game card.
  // The click sound file exists so that clicks can play it.
  StatScreenTest() {
    profile.name = L"Kim";
    WritePicture(folder, "gfx/buttons/stop.png", 64, 64, 0.9, 0.1, 0.1);
    for (const char* name : {"save", "print", "export"}) {
      WritePicture(folder, std::string("gfx/buttons/") + name + ".png", 48, 48, 0.1, 0.6, 0.6);
    }
    for (const char* name : {"weekbtn0", "weekbtn1"}) {
      WritePicture(folder, std::string("gfx/buttons/") + name + ".png", 28, 22, 1, 1, 0.8);
    }
    for (const char* name : {"stattype0", "stattype1"}) {
      WritePicture(folder, std::string("gfx/buttons/") + name + ".png", 92, 22, 1, 0.9, 0.3);
    }
    for (int g = 1; g <= 9; ++g) {
      WritePicture(folder, "gfx/menu/game0" + std::to_string(g) + "a.png", 170, 150, 0, 0.7, 0);
    }
    folder.Write("sfx/click/click0.wav");
  }

  // Game 1: day 1 scores 2.5 (best 3 forward, 2 backward); day 2 scores 1.5
  // from wrong trials alone.
  void CraftGameOne() {
    // Day 1's 2.5 is the score sum 5 over its 2 right trials. Day 2's 1.5 is 3 over 2 wrong
    // forward trials.
    Statistics& s = profile.statistics;
    s.Add(Table::kRightForward, 0, 1, 3, 1);
    s.Add(Table::kRightBackward, 0, 1, 2, 1);
    s.Add(Table::kScore, 0, 1, 3, 5);
    s.Add(Table::kWrongForward, 1, 1, 2, 2);
    s.Add(Table::kScore, 1, 1, 2, 3);
    // Game 1 has reached day 2, which keeps the screen on week 0.
    profile.gameDays[1] = 2;
  }

  void ClickOn(CStatScreen& screen, const Sprite& sprite) {
    screen.MouseDown(0, static_cast<int>(sprite.CenterX()), static_cast<int>(sprite.CenterY()));
  }
  // The key is queued and delivered at once, so the screen has seen it when Press returns.
  void Press(int key) {
    platform.PressKey(key);
    DeliverInput();
  }
  uint32_t Pixel(int x, int y) { return PixelAt(back.Bitmap(), x, y); }
  // The file is read in binary mode, so CRLF line ends and leading bytes stay as written.
  std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(StatScreenTest, ThePlanLengthDecidesTheWeekButtons) {
  // Each week is five plan days, so 15, 20 and 25 days give 3, 4 and 5 week buttons.
  for (const auto& [days, weeks] : {std::pair{15, 3}, {20, 4}, {25, 5}}) {
    profile.planDays = days;
    auto screen = Open<CStatScreen>();
    for (int k = 0; k < CStatScreen::kWeekButtons; ++k) {
      // The last button, the all-weeks one, shows whatever the plan length.
      const bool shown = k < weeks || k == CStatScreen::kWeekButtons - 1;
      EXPECT_EQ(screen->WeekButtonEnabled(k), shown) << days << " days, button " << k;
      // A hidden button is moved to a negative x.
      EXPECT_EQ(screen->WeekButton(k).x < 0, !shown) << days << " days, button " << k;
    }
    EXPECT_EQ(screen->WeekButton(5).GetText(), L"text 29");
    // A hidden week's place takes no click.
    screen->MouseDown(0, -100 + 5, -100 + 5);
    EXPECT_EQ(screen->SelectedWeek(), 0);
  }
}

TEST_F(StatScreenTest, OpensOnTheWeekOfTheLatestTrainingDay) {
  // The week shown is (reached − 1) / 5, kept between 0 and the plan's last week. So 6 gives 1, 11
  // gives 2 and 25 gives 4. A 15-day plan has weeks 0 to 2, so its day 25 shows week 2.
  const struct {
    int planDays, reached, week;
  } cases[] = {{25, 0, 0}, {25, 1, 0}, {25, 5, 0}, {25, 6, 1}, {25, 11, 2}, {25, 25, 4},
               // The days a game ran on past a shortened plan stay in its last week.
               {15, 25, 2}};
  for (const auto& c : cases) {
    profile.planDays = c.planDays;
    profile.gameDays.fill(0);
    // Only game 4 has days, so its count is the latest training day.
    profile.gameDays[4] = c.reached;
    auto screen = Open<CStatScreen>();
    EXPECT_EQ(screen->SelectedWeek(), c.week) << c.reached;
    EXPECT_FALSE(screen->AllWeeks());
    EXPECT_EQ(screen->ShownStatType(), CStatScreen::kScore);
  }
}

TEST_F(StatScreenTest, StopLeavesTheDetailFirstThenTheScreenAndEscapeLeavesAtOnce) {
  auto screen = Open<CStatScreen>();
  ClickOn(*screen, screen->GameIcon(5));
  EXPECT_EQ(screen->SelectedGame(), 5);
  // The detail has two graphs: scores above and best spans below.
  EXPECT_EQ(screen->Graphs().size(), 2u);
  // Week buttons do nothing in the detail view.
  ClickOn(*screen, screen->WeekButton(2));
  EXPECT_EQ(screen->SelectedWeek(), 0);
  ClickOn(*screen, screen->ButtonSprite(CStatScreen::kStop));
  EXPECT_EQ(screen->SelectedGame(), 0);
  // The first stop only closed the detail, so the screen stays.
  EXPECT_EQ(screen->Update(), Scene::Stay);
  ClickOn(*screen, screen->ButtonSprite(CStatScreen::kStop));
  EXPECT_EQ(screen->Update(), Scene::Settings);

  auto again = Open<CStatScreen>();
  ClickOn(*again, again->GameIcon(2));
  // Escape leaves from the detail without closing it first.
  Press(Key::Escape);
  EXPECT_EQ(again->Update(), Scene::Settings);
}

TEST_F(StatScreenTest, TheScaleFitsTheLargestScoreShown) {
  // Nothing played: the scale runs to 1.
  {
    auto screen = Open<CStatScreen>();
    const StatGraph& graph = screen->Graphs()[0];
    EXPECT_EQ(graph.LevelCaption(1), L"0.2");
    EXPECT_EQ(graph.LevelCaption(5), L"1");
  }
  CraftGameOne();
  // A score of 100 and more is written out, not as an exponent.
  profile.statistics.Add(Table::kWrongBackward, 0, 2, 9, 1);
  profile.statistics.Add(Table::kScore, 0, 2, 9, 140);
  auto screen = Open<CStatScreen>();
  // Levels are fifths of the scale. Game 1's largest score, 2.5, gets scale 3, so level 1 reads
  // 0.6.
  EXPECT_EQ(screen->Graphs()[0].LevelCaption(1), L"0.6");
  EXPECT_EQ(screen->Graphs()[0].LevelCaption(5), L"3");
  // Game 2's single trial scored 140, giving scale 141. 141 / 5 = 28.2 shows as 28, and 4 × 28.2 =
  // 112.8 as 113.
  EXPECT_EQ(screen->Graphs()[1].LevelCaption(1), L"28");
  EXPECT_EQ(screen->Graphs()[1].LevelCaption(4), L"113");
  EXPECT_EQ(screen->Graphs()[1].LevelCaption(5), L"141");
  ClickOn(*screen, screen->StatTypeButton(CStatScreen::kBestSpan));
  EXPECT_EQ(screen->ShownStatType(), CStatScreen::kBestSpan);
  // Best spans are drawn against 10 here, so level 1 is 2.
  EXPECT_EQ(screen->Graphs()[0].LevelCaption(1), L"2");
  EXPECT_EQ(screen->Graphs()[0].LevelCaption(5), L"10");
}

// The overview and the detail of game 1 as drawn: axes, a grid level and the
// points of each series, where the screen's geometry puts them.
TEST_F(StatScreenTest, DrawsTheGraphsOfACraftedProfile) {
  CraftGameOne();
  auto screen = Open<CStatScreen>();
  screen->Draw();
  // Game 1's small graph: y axis at x 100 from y 135, x axis at y 235, scale 3.
  EXPECT_EQ(Pixel(99, 180), kBlack);
  EXPECT_EQ(Pixel(100, 180), kBlack);
  EXPECT_EQ(Pixel(150, 234), kBlack);
  EXPECT_EQ(Pixel(200, 194), kGrey) << "grid level 2";
  // A point sits at x0 + 12 + 24 for each day of the week, and at y 235 − 100 × value / scale. Day
  // 1 is at x 112 and y 235 − 83 = 152; day 2 is at x 136 and y 235 − 50 = 185.
  EXPECT_EQ(Pixel(112, 152), kBlue) << "day 1: 2.5 of 3";
  EXPECT_EQ(Pixel(136, 185), kBlue) << "day 2: 1.5 of 3";
  const uint32_t between = Pixel(124, 168);
  EXPECT_NE(between, kWhite) << "the points are joined";
  // x 160 is the third day's place, and game 1 has only two days.
  EXPECT_EQ(Pixel(160, 200), kWhite) << "no point where the game was not played";
  EXPECT_EQ(Pixel(400, 592), kWhite);

  ClickOn(*screen, screen->StatTypeButton(CStatScreen::kBestSpan));
  screen->Draw();
  // Three tenths of the 100 rows puts the point at y 205; two tenths puts it at 215.
  EXPECT_EQ(Pixel(112, 205), kBlue) << "best forward 3 of 10";
  EXPECT_EQ(Pixel(112, 215), kPurple) << "best backward 2 of 10";

  // The game icon opens the detail of game 1 in the stat type left selected.
  ClickOn(*screen, screen->GameIcon(1));
  screen->Draw();
  EXPECT_EQ(Pixel(49, 200), kBlack) << "upper y axis";
  EXPECT_EQ(Pixel(400, 294), kBlack) << "upper x axis";
  EXPECT_EQ(Pixel(400, 265), kGrey) << "upper grid level 1";
  // In the detail, days are 28 apart, from x 64.
  EXPECT_EQ(Pixel(64, 170), kBlue) << "day 1 scores 2.5 of 3";
  EXPECT_EQ(Pixel(92, 220), kBlue) << "day 2 scores 1.5 of 3";
  // In the lower graph one span is 15 rows: 3 sits at 475 and 2 at 490.
  EXPECT_EQ(Pixel(64, 475), kBlue) << "best forward 3";
  EXPECT_EQ(Pixel(64, 490), kPurple) << "best backward 2";
  EXPECT_EQ(Pixel(92, 490), kGrey) << "no best span on day 2";
  EXPECT_EQ(Pixel(49, 450), kBlack) << "lower y axis";
}

TEST_F(StatScreenTest, WeeksAndAllWeeksChooseThePointsShown) {
  Statistics& s = profile.statistics;
  s.Add(Table::kRightForward, 7, 3, 5, 1);  // day 8 of game 3: week 2
  // Score 4 in one trial gives game 3 a scale of 5, so its point is 80 of the 100 rows above the
  // axis.
  s.Add(Table::kScore, 7, 3, 5, 4);
  auto screen = Open<CStatScreen>();
  ClickOn(*screen, screen->WeekButton(1));
  EXPECT_EQ(screen->SelectedWeek(), 1);
  screen->Draw();
  // Game 3: third graph of the first row, x0 = 580; day 8 is the third point.
  EXPECT_EQ(Pixel(580 + 12 + 48, 235 - 80), kBlue) << "4 of 5";
  // Button 5 is the all-weeks one.
  ClickOn(*screen, screen->WeekButton(5));
  EXPECT_TRUE(screen->AllWeeks());
  screen->Draw();
  // Over all weeks each point stands for a week, so week 2 is one step of 24 from the first.
  EXPECT_EQ(Pixel(580 + 12 + 24, 235 - 80), kBlue) << "week 2, the second point";
}

TEST_F(StatScreenTest, PrintsThePictureWithoutButtonsUnderTheProfileName) {
  CraftGameOne();
  auto screen = Open<CStatScreen>();
  ClickOn(*screen, screen->ButtonSprite(CStatScreen::kPrint));
  // Each print gives one page, as wide as the 800-pixel screen.
  ASSERT_EQ(platform.printer.pages.size(), 1u);
  const RecordingPrinter::Page& page = platform.printer.pages[0];
  EXPECT_EQ(page.documentName, L"Kim");
  EXPECT_EQ(page.width, 800);
  // On screen, 40,40 lies on the stop button, which the page leaves white.
  EXPECT_EQ(page.Pixel(40, 40), kWhite) << "no stop button on paper";
  EXPECT_EQ(page.Pixel(112, 152), kBlue);
  EXPECT_FALSE(screen->NoticeShown());

  // With no default printer nothing is printed, and a notice is shown instead.
  platform.printer.hasDefaultPrinter = false;
  ClickOn(*screen, screen->ButtonSprite(CStatScreen::kPrint));
  EXPECT_EQ(platform.printer.pages.size(), 1u);
  ASSERT_TRUE(screen->NoticeShown());
  // The notice is shown until a click or a key; that click does nothing else.
  ClickOn(*screen, screen->ButtonSprite(CStatScreen::kStop));
  EXPECT_FALSE(screen->NoticeShown());
  // The click that closed the notice did not reach stop.
  EXPECT_EQ(screen->Update(), Scene::Stay);
}

TEST_F(StatScreenTest, SavesTheScreenInTheFormatOfTheChosenName) {
  CraftGameOne();
  auto screen = Open<CStatScreen>();
  const std::filesystem::path root = folder.Root();
  // The three Save clicks take a .png name, a name without an extension, and a cancel.
  platform.dialogs.fileAnswers = {root / "graphs.png", root / "plain", std::nullopt};
  for (int i = 0; i < 3; ++i) ClickOn(*screen, screen->ButtonSprite(CStatScreen::kSave));
  ASSERT_EQ(platform.dialogs.fileRequests.size(), 3u);
  const auto& filters = platform.dialogs.fileRequests[0].filters;
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[0].patterns, L"*.bmp");
  EXPECT_EQ(filters[1].patterns, L"*.png");

  CairoSurfacePtr saved = PictureFile::Load(FromUtf8((root / "graphs.png").string()));
  ASSERT_TRUE(saved);
  for (const auto& [x, y] : {std::pair{40, 40}, {112, 152}, {99, 180}, {300, 400}}) {
    // The saved PNG matches the screen once its alpha is forced opaque.
    EXPECT_EQ(PixelAt(saved.get(), x, y) | 0xFF000000, Pixel(x, y)) << x << "," << y;
  }
  EXPECT_NE(PixelAt(saved.get(), 40, 40), kWhite) << "the buttons are saved with the screen";
  // The name without an extension is written as plain.bmp.
  EXPECT_EQ(FileText(root / "plain.bmp").substr(0, 2), "BM") << "no extension: a bitmap";
}

TEST_F(StatScreenTest, ExportsTheNumbersAsATableAndNeverWritesTheProfile) {
  CraftGameOne();
  auto screen = Open<CStatScreen>();
  // The answer gets .csv added.
  platform.dialogs.fileAnswers = {folder.Root() / "kim-results"};
  ClickOn(*screen, screen->ButtonSprite(CStatScreen::kExport));
  const std::string table = FileText(folder.Root() / "kim-results.csv");
  // The columns are day, game, the game's name text, right forward, right backward, wrong forward,
  // wrong backward, score sum, score per trial to two places, and best forward and backward span.
  // Day 2 had no right trials, so its best spans are empty.
  EXPECT_NE(table.find("\r\n1,1,text 41,1,1,0,0,5,2.50,3,2\r\n"), std::string::npos) << table;
  EXPECT_NE(table.find("\r\n2,1,text 41,0,0,2,0,3,1.50,,\r\n"), std::string::npos) << table;
  screen.reset();
  // Exporting and closing the screen leave the profiles folder empty.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Root() / "data/profiles"));
}

// A picture or a table that could not be written is told, as a failed print is.
TEST_F(StatScreenTest, ASaveOrExportThatDidNotWorkIsTold) {
  auto screen = Open<CStatScreen>();
  // A file named not-a-folder makes every path under it unwritable.
  folder.Write("not-a-folder");
  for (const CStatScreen::Button button : {CStatScreen::kSave, CStatScreen::kExport}) {
    platform.dialogs.fileAnswers = {folder.Root() / "not-a-folder" / "kim"};
    ClickOn(*screen, screen->ButtonSprite(button));
    EXPECT_TRUE(screen->NoticeShown()) << "button " << button;
    // Space closes the notice without pressing anything else.
    Press(Key::Space);
    EXPECT_FALSE(screen->NoticeShown());
  }
}

// Keyboard and switch users reach every button: Space steps, Enter clicks.
TEST_F(StatScreenTest, TheKeysReachTheGamesAndTheWayBack) {
  auto screen = Open<CStatScreen>();
  // Stop, save, print, export, two stat types, six weeks, then the games.
  for (int step = 0; step < 4 + 2 + 6 + 3; ++step) Press(Key::Space);
  // The first Space lands on stop, so the 15th press lands on game 3, which Return opens.
  Press(Key::Return);
  EXPECT_EQ(screen->SelectedGame(), 3);
  // In the detail one Space reaches stop, and its Return closes the detail.
  Press(Key::Space);
  Press(Key::Return);
  EXPECT_EQ(screen->SelectedGame(), 0) << "the first place in the detail is stop";
}

}  // namespace
