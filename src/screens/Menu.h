#pragma once
#include <array>

#include "app/GameBase.h"
#include "audio/SoundSet.h"
#include "data/GameCount.h"
#include "graphics/Sprite.h"

// The daily training menu: the nine games as a 3 x 3 grid of picture
// buttons, of which those still due on the current training day can be
// started. Once the day's games are done the diploma bag appears. The stop
// button ends the visit (after a question when some games are left) and
// returns to the login screen; the options button leads to the settings.
class CMenu : public CGameBase {
 public:
  static constexpr int kGames = kGameCount;
  static constexpr uint32_t kDayLabelMs = 6000;

  explicit CMenu(const SceneServices& services);
  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  SceneId Update() override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int MouseMove(int keys, int x, int y) override;
  int KeyDown(int key, int keyData) override;

  // Game g (1..9) can be started now: in the plan, behind the training day,
  // and a game the program has.
  bool IsDue(int game) const;
  bool DayComplete() const { return dayComplete; }
  const Sprite& GameButton(int game) const { return games[game - 1]; }
  const Sprite& Bag() const { return bag; }
  // Read by tests: the debug line's text.
  const std::wstring& DebugText() const { return debugLine.GetText(); }

 private:
  void StopTraining();
  // Goes to a scene the program has; any other choice leaves the menu as it is.
  void GoTo(SceneId id);
  bool Enabled(int game) const;
  void DebugKey(int key);
  // The debug line names the current training day and its date.
  void ShowDebugDay();
  void ChangeDay(int step);
  void CentreMarkerOnPointer(int x, int y);

  std::array<Sprite, kGames> games;
  Sprite stopButton, optionsButton, bag, extraMarker, dayLabel, debugLine;
  SoundSet music;
  bool dayComplete = false;
  bool debugOverlay = false;
  bool showDayLabel = false;  // on the first visit after logging in
  uint32_t dayLabelUntil = 0;
};
