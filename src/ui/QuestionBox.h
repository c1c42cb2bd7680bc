#pragma once
#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/InputEvent.h"
#include "ui/ModalLook.h"
#include "ui/ScanTimer.h"

// The program's own modal yes/no question, drawn over the frozen last frame
// and answered with the mouse, the keyboard or one or two switches. No is
// preselected. Space, Tab and the arrows move the focus between the two
// answers, Enter chooses the focused one (with one-switch scanning the switch
// is Enter), Escape answers No, and a click on an answer chooses it. Hovering
// highlights a button without moving the focus, so a pointer that happens to
// rest on Yes never turns Enter into Yes.
class QuestionBox {
 public:
  enum class Choice { Yes, No };
  using Rect = ModalLook::Rect;

  QuestionBox(const std::wstring& question, const std::wstring& caption);

  // The words beside the check and cross marks; "Yes" and "No" by default.
  void SetLabels(const std::wstring& yes, const std::wstring& no);
  // Automatic scanning: the focus steps to the other answer every intervalMs; 0 = off.
  void SetScanInterval(int intervalMs);

  void HandleEvent(const InputEvent& event);
  // Steps the scanning focus when its interval has passed.
  void Tick(uint32_t nowMs);
  // The frozen frame dimmed (black when null), then the box on top.
  void Draw(cairo_t* cr, cairo_surface_t* frozenFrame) const;

  bool Answered() const { return answered_; }
  // True for Yes; false until answered.
  bool Answer() const { return answered_ && answer_ == Choice::Yes; }
  Choice Focus() const { return focus_; }
  // The button under the pointer, if any.
  std::optional<Choice> Hovered() const { return hovered_; }
  Rect ButtonRect(Choice choice) const { return choice == Choice::Yes ? yesRect_ : noRect_; }
  Rect BoxRect() const { return box_; }

 private:
  void Layout();
  void Choose(Choice choice);
  void MoveFocus();

  std::wstring question_, caption_;
  std::wstring yesWord_ = L"Yes", noWord_ = L"No";
  // Layout, measured once: the fitted texts (UTF-8) and every rectangle.
  std::string captionLine_;
  ModalLook::Label yesLabel_, noLabel_;
  std::vector<std::string> lines_;
  Rect box_, yesRect_, noRect_;
  int textTop_ = 0;

  Choice focus_ = Choice::No;
  std::optional<Choice> hovered_;
  bool answered_ = false;
  Choice answer_ = Choice::No;
  ScanTimer scan_;
};
