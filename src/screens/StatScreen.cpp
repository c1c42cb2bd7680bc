/*
 * Shows a trainee's statistics, either as an overview of one small graph per game for a chosen
 * week or all weeks, or as a detail view of one chosen game across the plan's days. Load builds
 * the buttons and header texts once, makes the StatisticsSummary from the profile's statistics and
 * picks the latest training week. ShowView rebuilds the graphs, moves the game icons and refills
 * the target ring whenever statType, selectedWeek, allWeeks or selectedGame changes. Draw paints
 * from that state; save, print and export report failure in a notice that the next click or key
 * closes.
 */
#include "screens/StatScreen.h"

#include <algorithm>
#include <cmath>

#include "data/Profile.h"
#include "data/StatisticsCsv.h"
#include "graphics/DrawSignature.h"
#include "graphics/PictureFile.h"
#include "platform/Area.h"
#include "platform/DurableFile.h"
#include "platform/NativePath.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;
constexpr uint32_t kBlue = 0xFF0000FF, kPurple = 0xFF800080;
constexpr uint32_t kHoverColor = 0xFF428AFF;
constexpr int kHoverMargin = 4;
constexpr int kHeaderPixels = 14, kDetailPixels = 12, kButtonCaptionPixels = 12;
constexpr int kNoticePixels = 18;
constexpr float kNoticeWidth = 600;
constexpr int kSmallestCaptionPixels = 9;
constexpr float kTabEdges = 6;  // the tab's outline and rim on both sides
constexpr float kMargin = 10, kGap = 5;

// The overview: nine small graphs, three to a row.
constexpr float kOverviewLeft = 100, kOverviewTop = 135, kColumnStep = 240, kRowStep = 170;
constexpr StatGraph::Frame kSmallGraph{0, 0, 120, 100, 12, 24, kHeaderPixels};
constexpr float kIconWidth = 60, kIconHeight = 54;
constexpr float kIconRight = 125, kIconAbove = 15, kDetailIconY = 10;
// The detail view: the score above, the best spans below, across the plan's days.
constexpr StatGraph::Frame kScoreGraph{50, 145, 700, 150, 14, 28, kDetailPixels};
constexpr StatGraph::Frame kSpanGraph{50, 370, 700, 150, 14, 28, kDetailPixels};
constexpr float kBestSpanTop = 10;

constexpr float kWeekButtonsX = 430, kWeekButtonsY = 30, kStatTypeY = 5;
constexpr float kLineBelowStop = 34;

// Indexed like buttons, so the order must follow the Button values used to index it.
constexpr const wchar_t* kButtonPictures[CStatScreen::kButtons] = {
    L"gfx\\buttons\\stop.png", L"gfx\\buttons\\save.png", L"gfx\\buttons\\print.png",
    L"gfx\\buttons\\export.png"};

// ARGB with alpha in the top byte, split into cairo's 0..1 components.
void FillSquare(cairo_t* cr, double x, double y, double size, uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
  cairo_rectangle(cr, x, y, size, size);
  cairo_fill(cr);
}

// The picture shrunk once to the size it is shown at: shrinking it smoothly
// in every frame would cost more than the rest of the frame.
CairoSurfacePtr ShrunkPicture(cairo_surface_t* picture, float width, float height) {
  // A missing picture gives an empty pointer, which DrawIcon then skips.
  if (!picture) return {};
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  CairoSurfacePtr shrunk(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* cr = cairo_create(shrunk.get());
  // Scales the source onto the target size; a 120 x 108 picture shrunk to 60 x 54 gets 0.5 on both
  // axes.
  cairo_scale(cr, width / cairo_image_surface_get_width(picture),
              height / cairo_image_surface_get_height(picture));
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return shrunk;
}

// The chosen name, with extension added when the user typed none.
std::filesystem::path WithExtension(std::filesystem::path path, const char* extension) {
  // "results" becomes "results.bmp" and "results.png" stays as typed; a name such as "a.b" counts
  // as having an extension.
  if (!path.has_extension()) path += extension;
  return path;
}

}  // namespace

CStatScreen::CStatScreen(const SceneServices& services)
    : CGameBase(services), click(services.platform.audio) {}

int CStatScreen::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  platform.pointer.SetCursor(CursorShape::Arrow);
  click.Open(L"sfx\\click\\click0.wav");
  // Integer division drops a part week, and a plan shorter than one week still enables a week.
  enabledWeeks = std::clamp(profile->planDays / StatisticsSummary::kDaysPerWeek, 1,
                            StatisticsSummary::kWeeks);
  LoadButtons();
  LoadHeader();
  // Built once per Load; every later view reads this summary.
  summary.emplace(profile->statistics);
  // The week of the latest training day, within the plan's weeks.
  const int reached = profile->TrainingDayReached();
  // With no training day reached, selectedWeek keeps its default; day 1 gives week 0, and the
  // first day of the second week gives 1.
  if (reached >= 1) {
    selectedWeek = std::min((reached - 1) / StatisticsSummary::kDaysPerWeek, enabledWeeks - 1);
  }
  if (profile->options.onecontact) {
    targetRing.SetStepInterval(static_cast<float>(profile->options.scantime));
  }
  // The graphs, icons and ring exist before the intro plays.
  ShowView();
  PlayIntro(Scene::Stats);
  return 1;
}

void CStatScreen::LoadButtons() {
  cairo_t* back = backGraphics;
  for (int i = 0; i < kButtons; ++i) {
    Sprite& button = buttons[i];
    button.LoadPicture(kButtonPictures[i], back, Sprite::Drawing::Cached, 0);
    button.SetOutlineColor(kHoverColor);
    button.SetOutlineMargin(kHoverMargin);
  }
  // Stop on the left; save, print and export from the right edge inwards.
  buttons[kStop].SetPosition(kMargin, kMargin);
  float right = Area::kWidth;
  // Each button sits a margin left of the previous one; a 40-pixel save button lands at
  // Area::kWidth - 50.
  for (const Button button : {kSave, kPrint, kExport}) {
    right -= buttons[button].width + kMargin;
    buttons[button].SetPosition(right, kMargin);
  }

  for (int k = 0; k < kWeekButtons; ++k) {
    Sprite& week = weekButtons[k];
    week.LoadPicture(L"gfx\\buttons\\weekbtn0.png", back, Sprite::Drawing::Cached, 0);
    week.LoadPicture(L"gfx\\buttons\\weekbtn1.png", back, Sprite::Drawing::Cached, 0);
    week.SetPosition(kWeekButtonsX + static_cast<float>(k) * (week.width + kGap), kWeekButtonsY);
    // A disabled tab is parked off the screen; clicks, hover, the ring and Draw also check
    // WeekButtonEnabled.
    if (!WeekButtonEnabled(k)) week.SetPosition(-100, -100);
    week.SetTextColor(kBlack);
    // The last tab stands for all weeks; the others are numbered from 1.
    week.SetText(k == kWeekButtons - 1 ? profile->Text(TextId::All) : std::to_wstring(k + 1));
    // A longer word ("Alla") gets a smaller font rather than running over the tab's edge.
    for (int pixels = kButtonCaptionPixels; pixels >= kSmallestCaptionPixels; --pixels) {
      week.SetFont(pixels);
      if (week.captionWidth <= week.width - kTabEdges) break;
    }
    week.CenterTextOnSprite();
  }
  float x = kWeekButtonsX;
  for (int i = 0; i < 2; ++i) {
    Sprite& type = statTypeButtons[i];
    type.LoadPicture(L"gfx\\buttons\\stattype0.png", back, Sprite::Drawing::Cached, 0);
    type.LoadPicture(L"gfx\\buttons\\stattype1.png", back, Sprite::Drawing::Cached, 0);
    type.SetPosition(x, kStatTypeY);
    x += type.width + kGap;
    type.SetFont(kButtonCaptionPixels);
    type.SetTextColor(kBlack);
    // Button 0 is the score and 1 the best span, matching how MouseDown sets statType.
    type.SetTextFitted(profile->Text(i == 0 ? TextId::Score : TextId::BestSpan), type.width);
    type.CenterTextOnSprite();
  }
  for (int g = 1; g <= kGames; ++g) {
    Sprite& icon = gameIcons[g - 1];
    // Game 3 loads "game03a.png".
    icon.LoadPicture(L"gfx\\menu\\game0" + std::to_wstring(g) + L"a.png", back,
                     Sprite::Drawing::Transformed, 0);
    icon.SetSize(kIconWidth, kIconHeight);
    icon.SetOutlineColor(kHoverColor);
    icon.SetOutlineMargin(kHoverMargin);
    // The icon's first frame is shrunk once to the 60 x 54 it is shown at; DrawIcon paints this
    // copy.
    iconPictures[g - 1] = ShrunkPicture(icon.FramePicture(0), kIconWidth, kIconHeight);
  }
}

void CStatScreen::LoadHeader() {
  // Every header text gets the same surface, size and colour.
  for (Sprite* text : {&dateText, &nameText, &weekText, &hintText, &dayText, &forwardText,
                       &backwardText}) {
    text->SetSurface(backGraphics);
    text->SetFont(kHeaderPixels);
    text->SetTextColor(kBlack);
  }
  dateText.SetText(profile->Text(TextId::Date) + profile->Today());
  dateText.SetTextPosition(75, 8);
  // A long name must not run into the week buttons' heading.
  nameText.SetTextFitted(profile->Text(TextId::Name) + profile->name + L" (" +
                             profile->Text(TextId::LevelWord) + L" " + LevelText(profile->level) +
                             L")",
                         315 - 75 - kGap);
  nameText.SetTextPosition(75, 33);
  weekText.SetText(profile->Text(TextId::Week));
  weekText.SetTextPosition(315, 33);
  hintText.SetText(profile->Text(TextId::ClickAGame));
  hintText.SetTextPosition(220, 58);
  dayText.SetText(profile->Text(TextId::DayPrefix) + std::to_wstring(profile->trainingDay));
  dayText.SetTextPosition(75, 58);
  forwardText.SetText(profile->Text(TextId::Forward));
  forwardText.SetTextPosition(93, 83);
  backwardText.SetText(profile->Text(TextId::Backward));
  backwardText.SetTextPosition(232, 83);

  // Only the surface is set here; ShowNotice gives the text and place.
  notice.SetSurface(backGraphics);
}

// The top is the next whole number above the largest value: 3.4 gives 4, 5 gives 6, and no values
// or only negative ones give 1.
float CStatScreen::ScaleTop(const std::vector<float>& values) {
  float largest = 0;
  for (const float value : values) largest = std::max(largest, value);
  return std::floor(largest) + 1;
}

void CStatScreen::ShowView() {
  // Emptied first so no graph of the previous view survives the resize.
  graphs.clear();
  if (Overview()) {
    ShowOverview();
  } else {
    ShowDetail();
  }
  // In the overview PlaceIcons reads the graphs' frames, so it must follow their set-up.
  PlaceIcons(Overview());
  // The ring's contents depend on the view, so it is refilled each time.
  FillRing();
}

void CStatScreen::ShowOverview() {
  const StatisticsSummary& s = *summary;
  // All weeks starts at week 0; a single week starts at its first day, selectedWeek times
  // kDaysPerWeek.
  const int first = allWeeks ? 0 : selectedWeek * StatisticsSummary::kDaysPerWeek;
  const std::wstring xCaption =
      profile->Text(allWeeks ? TextId::WeekHeading : TextId::DayHeading);
  const std::wstring yCaption =
      profile->Text(statType == kScore ? TextId::Score : TextId::BestSpan);
  graphs.resize(kGames);
  for (int g = 1; g <= kGames; ++g) {
    // The score has one series; the best span has forward in blue and backward in purple.
    std::vector<StatGraph::Series> series(statType == kScore ? 1 : 2);
    series[0].color = kBlue;
    if (series.size() > 1) series[1].color = kPurple;
    for (int i = 0; i < StatisticsSummary::kDaysPerWeek; ++i) {
      // k is a week index when allWeeks is set and a day index otherwise.
      const int k = first + i;
      if (statType == kScore) {
        series[0].values.push_back(allWeeks ? s.WeekScore(k, g) : s.DayScore(k, g));
      } else {
        series[0].values.push_back(allWeeks ? s.WeekBestForward(k, g) : s.BestForward(k, g));
        series[1].values.push_back(allWeeks ? s.WeekBestBackward(k, g) : s.BestBackward(k, g));
      }
    }
    // Score graphs fit their own game's values; best spans share the fixed top of 10, so games
    // compare directly.
    const float top = statType == kScore ? ScaleTop(series[0].values) : kBestSpanTop;
    StatGraph::Frame frame = kSmallGraph;
    // Three graphs to a row: game 5 sits in column 1, row 1, at left 340 and top 305.
    frame.left = kOverviewLeft + kColumnStep * static_cast<float>((g - 1) % 3);
    frame.top = kOverviewTop + kRowStep * static_cast<float>((g - 1) / 3);
    // Points are numbered from 1, so the first day of week index 1 shows as kDaysPerWeek + 1.
    graphs[g - 1].SetUp(backGraphics, frame, top, xCaption, yCaption, first + 1,
                        std::move(series));
  }
}

void CStatScreen::ShowDetail() {
  const StatisticsSummary& s = *summary;
  const int g = selectedGame;
  // The plan's length, clamped to the days the summary holds.
  const int days = std::clamp(profile->planDays, 1, StatisticsSummary::kDays);
  std::vector<float> scores, allScores;
  std::vector<StatGraph::Series> spans(2);
  spans[0].color = kBlue;
  spans[1].color = kPurple;
  for (int day = 0; day < StatisticsSummary::kDays; ++day) {
    // allScores covers every day the summary holds, so the score graph's top counts days past the
    // plan, while only the first days are drawn.
    allScores.push_back(s.DayScore(day, g));
    if (day >= days) continue;
    scores.push_back(s.DayScore(day, g));
    spans[0].values.push_back(s.BestForward(day, g));
    spans[1].values.push_back(s.BestBackward(day, g));
  }
  const std::wstring xCaption = profile->Text(TextId::DayHeading);
  graphs.resize(2);
  graphs[0].SetUp(backGraphics, kScoreGraph, ScaleTop(allScores), xCaption,
                  profile->Text(TextId::Score), 1, {{scores, kBlue}});
  graphs[1].SetUp(backGraphics, kSpanGraph, kBestSpanTop, xCaption,
                  profile->Text(TextId::BestSpan), 1, std::move(spans));
}

void CStatScreen::PlaceIcons(bool overview) {
  for (int g = 1; g <= kGames; ++g) {
    Sprite& icon = gameIcons[g - 1];
    icon.hovered = 0;
    if (overview) {
      // Each overview icon sits 125 pixels right of its graph's left edge and 15 above its top;
      // graphs must already hold every game's graph.
      const StatGraph::Frame& frame = graphs[g - 1].GetFrame();
      icon.SetPosition(frame.left + kIconRight, frame.top - kIconAbove);
    } else if (g == selectedGame) {
      // The chosen game's icon is centred above the detail graphs.
      icon.SetPosition(Area::kWidth / 2.0f - kIconWidth / 2, kDetailIconY);
    } else {
      icon.SetPosition(Area::kWidth, Area::kHeight);  // parked off the screen
    }
  }
}

// Keyboard and switch users reach what a click reaches in this view.
void CStatScreen::FillRing() {
  // Emptied first; buttons come before the stat type tabs, week tabs and icons.
  targetRing.Clear();
  for (Sprite& button : buttons) targetRing.Add(&button);
  // The detail view offers only the four buttons.
  if (!Overview()) return;
  for (Sprite& type : statTypeButtons) targetRing.Add(&type);
  for (int k = 0; k < kWeekButtons; ++k) {
    if (WeekButtonEnabled(k)) targetRing.Add(&weekButtons[k]);
  }
  for (Sprite& icon : gameIcons) targetRing.Add(&icon);
}

int CStatScreen::Draw() {
  cairo_t* cr = backGraphics;
  // The white background, the legend squares and the rule under the header are painted only when
  // the context has no DrawSignature.
  if (!DrawSignature::Of(cr)) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Legend squares 10 pixels left of the forward and backward texts, in the series' colours.
    FillSquare(cr, 83, 88, 6, kBlue);
    FillSquare(cr, 222, 88, 6, kPurple);
    const Sprite& stop = buttons[kStop];
    // A 2-pixel bar from lineY - 1, so the rule covers exactly two whole pixel rows.
    const double lineY = std::round(stop.y + stop.height + kLineBelowStop);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, 0, lineY - 1, Area::kWidth, 2);
    cairo_fill(cr);
  }
  // While printing, the buttons, icon outlines and notice are left out of the picture.
  if (!printing) {
    for (const Sprite& button : buttons) {
      button.Draw();
      button.DrawHoverOutline();
    }
  }
  for (const Sprite* text : {&dateText, &nameText, &dayText, &forwardText, &backwardText}) {
    text->DrawText();
  }
  if (Overview()) {
    weekText.DrawText();
    hintText.DrawText();
    for (int k = 0; k < kWeekButtons; ++k) {
      if (!WeekButtonEnabled(k)) continue;
      const Sprite& week = weekButtons[k];
      week.DrawFrameAt(k == selectedWeek ? 1 : 0, week.x, week.y);
      week.DrawText();
    }
    for (int i = 0; i < 2; ++i) {
      const Sprite& type = statTypeButtons[i];
      // Tab 0 is chosen for the score and tab 1 for the best span.
      const bool chosen = (i == 0) == (statType == kScore);
      type.DrawFrameAt(chosen ? 1 : 0, type.x, type.y);
      type.DrawText();
    }
  }
  for (const StatGraph& graph : graphs) graph.Draw();
  for (int g = 1; g <= kGames; ++g) {
    // The detail view draws only the chosen game's icon.
    if (!Overview() && g != selectedGame) continue;
    const Sprite& icon = gameIcons[g - 1];
    DrawIcon(g);
    if (!printing && Overview()) icon.DrawHoverOutline();
  }
  if (noticeShown && !printing) {
    notice.DrawTextBackground();
    notice.DrawText();
  }
  return 1;
}

void CStatScreen::DrawIcon(int game) const {
  const Sprite& icon = gameIcons[game - 1];
  cairo_surface_t* picture = iconPictures[game - 1].get();
  if (!picture) return;
  cairo_t* cr = backGraphics;
  if (DrawSignature* signature = DrawSignature::Of(cr)) {
    // Under a signature the icon's place and game number are recorded instead of painted.
    for (const float value : {icon.x, icon.y, static_cast<float>(game)}) signature->Add(value);
    return;
  }
  // Painted at whole pixels so the shrunk copy is not resampled again.
  cairo_set_source_surface(cr, picture, std::round(icon.x), std::round(icon.y));
  cairo_paint(cr);
}

int CStatScreen::MouseMove(int, int x, int y) {
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  bool over = false;
  // HoverTest before `|| over` so every button's hover state is updated.
  for (Sprite& button : buttons) over = button.HoverTest(px, py) || over;
  for (Sprite& icon : gameIcons) {
    icon.hovered = 0;
    // Icons are hover-tested only in the overview; in the detail view they stay unhovered and get
    // no outline.
    if (Overview()) over = icon.HoverTest(px, py) || over;
  }
  if (Overview()) {
    // The tabs only turn the pointer into a hand; HitTest sets no hover, and the test stops once
    // over is true.
    for (const Sprite& type : statTypeButtons) over = over || type.HitTest(px, py);
    for (int k = 0; k < kWeekButtons; ++k) {
      over = over || (WeekButtonEnabled(k) && weekButtons[k].HitTest(px, py));
    }
  }
  platform.pointer.SetCursor(over ? CursorShape::Hand : CursorShape::Arrow);
  return 1;
}

int CStatScreen::MouseDown(int, int x, int y) {
  // The notice is read and put away like a message box: the click only closes it.
  if (noticeShown) {
    noticeShown = false;
    return 1;
  }
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  // The four buttons answer in both views and before anything else.
  for (int i = 0; i < kButtons; ++i) {
    if (buttons[i].HitTest(px, py)) {
      Press(static_cast<Button>(i));
      return 1;
    }
  }
  // In the detail view nothing but the buttons responds.
  if (!Overview()) return 1;
  for (int i = 0; i < 2; ++i) {
    if (!statTypeButtons[i].HitTest(px, py)) continue;
    click.Play(0);
    statType = i == 0 ? kScore : kBestSpan;
    ShowView();
    return 1;
  }
  for (int k = 0; k < kWeekButtons; ++k) {
    if (!WeekButtonEnabled(k) || !weekButtons[k].HitTest(px, py)) continue;
    click.Play(0);
    // selectedWeek takes the All tab's index too, so Draw shows that tab as chosen.
    allWeeks = k == kWeekButtons - 1;
    selectedWeek = k;
    ShowView();
    return 1;
  }
  for (int g = 1; g <= kGames; ++g) {
    if (!gameIcons[g - 1].HitTest(px, py)) continue;
    click.Play(0);
    // selectedGame, read by ShowDetail and PlaceIcons, picks the game shown.
    selectedGame = g;
    ShowView();
    return 1;
  }
  return 1;
}

void CStatScreen::Press(Button button) {
  click.Play(0);
  switch (button) {
    case kStop:
      // Stop leaves for the settings from the overview; from the detail view it clears
      // selectedGame and rebuilds the view.
      if (Overview()) {
        nextScene = Scene::Settings;
      } else {
        selectedGame = 0;
        ShowView();
      }
      break;
    case kSave:
      SavePicture();
      break;
    case kPrint:
      PrintPicture();
      break;
    case kExport:
      ExportTable();
      break;
    default:
      break;
  }
}

void CStatScreen::SavePicture() {
  const auto chosen = platform.dialogs.ChooseFileToSave(
      profile->Text(TextId::ResultsAndGraphs), profile->name + L".bmp",
      {{L"Bitmap", L"*.bmp"}, {L"PNG", L"*.png"}, {L"PDF", L"*.pdf"}});
  // A cancelled dialog saves nothing.
  if (!chosen) return;
  // The picture as the screen shows it: the dialog or a print may have drawn
  // over the back buffer since.
  Draw();
  // The chosen extension is passed on as typed; only a name without one gets .bmp.
  if (!PictureFile::SaveByName(backBitmap, FromUtf8(WithExtension(*chosen, ".bmp").string()))) {
    ShowNotice(profile->Text(TextId::SavingFailed));
  }
}

void CStatScreen::PrintPicture() {
  // The flag holds only for this Draw, so the back buffer handed to the printer lacks the buttons,
  // outlines and notice.
  printing = true;
  Draw();
  printing = false;
  if (!platform.printer.PrintPicture(backBitmap, profile->name)) {
    ShowNotice(profile->Text(TextId::PrintingFailed));
  }
}

void CStatScreen::ExportTable() {
  const auto chosen = platform.dialogs.ChooseFileToSave(profile->Text(TextId::ResultsAndGraphs),
                                                        profile->name + L".csv",
                                                        {{L"CSV", L"*.csv"}});
  if (!chosen) return;
  // Game names come from the language texts; game 1 uses FirstGameName itself, game 2 the next
  // text.
  const std::string table = StatisticsCsv::Write(profile->statistics, [this](int game) {
    return profile->Text(Nth(TextId::FirstGameName, game - 1));
  });
  // Any failed write shows a notice instead of leaving silently.
  if (!DurableFile::Write(FromUtf8(WithExtension(*chosen, ".csv").string()), table)) {
    ShowNotice(profile->Text(TextId::SavingFailed));
  }
}

void CStatScreen::ShowNotice(const std::wstring& text) {
  notice.SetLabel(text, kNoticePixels);
  // A long message goes on two lines, broken at the space nearest its middle.
  const size_t space = text.rfind(L' ', text.size() / 2);
  if (notice.captionWidth > kNoticeWidth && space != std::wstring::npos) {
    notice.SetText(text.substr(0, space) + L"\n" + text.substr(space + 1));
  }
  // Centred on the screen with the size after any line break.
  notice.SetTextPosition(Area::kWidth / 2.0f - notice.captionWidth / 2,
                         Area::kHeight / 2.0f - notice.captionHeight / 2);
  noticeShown = true;
}

int CStatScreen::KeyDown(int key, int) {
  if (keyLatch) return 1;
  keyLatch = true;
  // A key also only closes an open notice, like a click.
  if (noticeShown) {
    noticeShown = false;
  } else if (key == Key::Escape) {
    nextScene = Scene::Settings;
  } else {
    StepOrActivateRing(key);
  }
  return 1;
}
