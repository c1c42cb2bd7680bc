#pragma once
#include <array>

#include "app/GameBase.h"
#include "data/TextId.h"
#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "screens/Diploma.h"

// Shows the trainee's five diplomas as sheets of paper, those of the blocks
// reached painted with their stickers, the others still blank. A sheet
// clicked is shown large and clicked again goes back to the overview. What
// is shown can be printed on the default printer or saved as a picture,
// without the buttons; a print that did not work is told for a few seconds.
// The diplomas are painted by a diploma screen of its own that never stores
// anything.
class CDiplomaPrinter : public CGameBase {
 public:
  static constexpr int kSheets = CDiploma::kKinds;
  static constexpr float kOverviewScale = 0.45f;
  static constexpr uint32_t kClickGuardMs = 400;
  static constexpr uint32_t kNoticeMs = 6000;  // how long a failed print or save is told

  explicit CDiplomaPrinter(const SceneServices& services);

  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  SceneId Update() override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int MouseMove(int keys, int x, int y) override;
  int KeyDown(int key, int keyData) override;

  // Read by tests.
  const Sprite& Sheet(int index) const { return sheets[index]; }
  const Sprite& PrintButton() const { return printButton; }
  const Sprite& SaveButton() const { return saveButton; }
  const Sprite& StopButton() const { return stopButton; }
  bool Zoomed() const { return zoomed; }
  bool NoticeShown() const { return noticeShown; }

 private:
  void Overview();
  void Zoom(int sheet);
  // The buttons, then the sheets shown, for keyboard and switch users.
  void ListTargets();
  // The screen without its buttons, as it goes on paper or into a file.
  void DrawForOutput();
  void Print();
  void Save();
  // Tells for a while that a print or a save did not work.
  void ShowNotice(TextId text);

  std::array<Sprite, kSheets> sheets;
  Sprite stopButton, printButton, saveButton;
  Sprite notice;  // says that printing or saving did not work
  bool noticeShown = false;
  uint32_t noticeUntil = 0;
  SoundSet click;
  CDiploma diploma;
  bool printing = false;
  bool zoomed = false;
  bool clickedBefore = false;
  uint32_t lastClickAt = 0;
};
