#pragma once
#include <array>

#include "app/GameBase.h"
#include "audio/SoundSet.h"
#include "graphics/Sprite.h"

struct Options;

// The settings of the logged-in profile: seventeen picture buttons that
// switch its options (music, sound, one or two switches and the stepping
// time, the extra frame, rewards, showing the right answer, the stop button,
// the picture help, the rabbit), reset them, show the about box and lead on
// to the statistics, the diploma printer, the game selection and back to the
// menu. A crossed-out mark lies over every aid that is off. The options file
// is written whenever the screen is left, whichever way.
class CMainSettingsMenu : public CGameBase {
 public:
  enum Button {
    kStop,
    kStatistics,
    kMusic,
    kSound,
    kTwoContacts,
    kOneContact,
    kScanTime,
    kExtraFrame,
    kReset,
    kAbout,
    kReward,
    kShowCorrect,
    kUseStop,
    kVisual,
    kRabbit,
    kDiplomas,
    kSelectGames,
    kButtons
  };
  static constexpr float kCaptionY = 170;

  explicit CMainSettingsMenu(const SceneServices& services);
  // Writes the options file: every way out of the screen passes here.
  ~CMainSettingsMenu() override;

  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int MouseMove(int keys, int x, int y) override;
  int KeyDown(int key, int keyData) override;

  // Read by tests.
  const Sprite& ButtonSprite(Button button) const { return buttons[button]; }
  bool VisualEnabled() const { return visualEnabled; }
  bool AboutShown() const { return aboutShown; }
  const std::wstring& ScanTimeText() const { return scanNumber.GetText(); }
  const std::wstring& AboutText() const { return about.GetText(); }

 protected:
  // The about box takes any key or its stop button; the ring rests meanwhile.
  TargetRing* SteppedRing() override { return aboutShown ? nullptr : &targetRing; }

 private:
  // The button under the pointer that takes clicks now, or kButtons.
  Button ButtonAt(int x, int y) const;
  bool Clickable(Button button) const;
  void Press(Button button);
  // The option a button switches on and off, or nullptr.
  int* SwitchedOption(Button button);
  // True when the button's aid is off, so the "off" mark covers it.
  bool MarkedOff(Button button) const;
  void ShowScanTime();
  void ApplyScanning();
  void ShowAbout();
  void CloseAbout();
  // Goes to a scene the program has; any other stays here.
  void GoTo(SceneId id);

  std::array<Sprite, kButtons> buttons;
  Sprite background, offMark, about, scanNumber;
  SoundSet click;
  bool visualEnabled = true;
  bool aboutShown = false;
};
