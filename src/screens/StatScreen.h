#pragma once
#include <array>
#include <optional>
#include <vector>

#include "app/GameBase.h"
#include "audio/SoundSet.h"
#include "data/StatisticsSummary.h"
#include "graphics/Sprite.h"
#include "screens/StatGraph.h"

// The trainee's results as line graphs, for the therapist and the parents:
// an overview of the nine games side by side for one week of the plan (or
// for all weeks), either the score (points per trial) or the longest spans
// answered right forward and backward, and a detailed view of one game over
// the whole plan. The screen can save itself as a picture (BMP, PNG or a PDF
// page, by the name chosen), print itself on the default printer, and export
// the numbers as a CSV table. It only reads the statistics, worked out afresh
// each time it opens, and never writes the profile.
class CStatScreen : public CGameBase {
 public:
  enum Button { kStop, kSave, kPrint, kExport, kButtons };
  static constexpr int kWeekButtons = StatisticsSummary::kWeeks + 1;  // the last: all weeks
  static constexpr int kGames = 9;
  enum StatType { kBestSpan = 0, kScore = 1 };

  explicit CStatScreen(const SceneServices& services);

  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int MouseMove(int keys, int x, int y) override;
  int KeyDown(int key, int keyData) override;

  // Read by tests.
  int SelectedGame() const { return selectedGame; }
  int SelectedWeek() const { return selectedWeek; }
  bool AllWeeks() const { return allWeeks; }
  int ShownStatType() const { return statType; }
  const Sprite& ButtonSprite(Button button) const { return buttons[button]; }
  const Sprite& WeekButton(int week) const { return weekButtons[week]; }
  bool WeekButtonEnabled(int week) const { return week < enabledWeeks || week == kWeekButtons - 1; }
  const Sprite& StatTypeButton(StatType type) const { return statTypeButtons[type == kScore ? 0 : 1]; }
  const Sprite& GameIcon(int game) const { return gameIcons[game - 1]; }
  const std::vector<StatGraph>& Graphs() const { return graphs; }
  const StatisticsSummary& Summary() const { return *summary; }
  bool NoticeShown() const { return noticeShown; }

 private:
  void LoadButtons();
  void LoadHeader();
  // Lays out the graphs, the icons and the keyboard ring for the view chosen.
  void ShowView();
  void ShowOverview();
  void ShowDetail();
  void PlaceIcons(bool overview);
  void DrawIcon(int game) const;
  void FillRing();

  void Press(Button button);
  void SavePicture();
  void PrintPicture();
  void ExportTable();
  void ShowNotice(const std::wstring& text);

  // The largest value shown, at least 0, rounded down, plus 1: the scale's top.
  static float ScaleTop(const std::vector<float>& values);
  bool Overview() const { return selectedGame == 0; }

  std::array<Sprite, kButtons> buttons;
  std::array<Sprite, kWeekButtons> weekButtons;
  std::array<Sprite, 2> statTypeButtons;  // score, then best span
  std::array<Sprite, kGames> gameIcons;  // placed and hit-tested; drawn from iconPictures
  std::array<CairoSurfacePtr, kGames> iconPictures;
  Sprite dateText, nameText, weekText, hintText, dayText, forwardText, backwardText;
  Sprite notice;
  std::vector<StatGraph> graphs;
  SoundSet click;
  std::optional<StatisticsSummary> summary;

  int selectedGame = 0;  // 0 the overview, else the game in detail
  int selectedWeek = 0;
  bool allWeeks = false;
  int statType = kScore;
  int enabledWeeks = StatisticsSummary::kWeeks;
  bool printing = false;  // the buttons stay off the picture the printer gets
  bool noticeShown = false;
};
