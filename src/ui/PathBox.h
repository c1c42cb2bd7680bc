#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/FileChoice.h"
#include "platform/InputEvent.h"
#include "ui/ModalLook.h"
#include "ui/ScanTimer.h"
#include "ui/TextField.h"

// The program's own file chooser for when no desktop one can be started: a
// modal box in the look of the question box, with the title, a hint naming
// the file types, one text field holding the path (the start folder and the
// suggested name to begin with) and OK and Cancel. The field starts with the
// keyboard. Tab (and Up and Down) move the focus field -> OK -> Cancel; on a
// button Space and the arrows move it too, while in the field they edit.
// Enter takes the path (Cancel when Cancel is focused), Escape cancels, the
// mouse clicks, and one-switch scanning steps the focus like the question box.
// A leading "~" is the home folder and a relative path lies in the start
// folder. A path that cannot be used (for reading: no such file; for writing:
// a folder, or no such folder to write into) keeps the box open with the hint
// in red.
class PathBox {
 public:
  enum class Target { Field, Ok, Cancel };
  using Rect = ModalLook::Rect;

  // The buttons say words.ok and words.cancel.
  PathBox(const FileChoice& choice, const std::filesystem::path& home, uint32_t nowMs,
          const DialogWords& words = {});

  // Automatic scanning: the focus steps every intervalMs; 0 = off.
  void SetScanInterval(int intervalMs) { scan_.SetInterval(intervalMs); }

  void HandleEvent(const InputEvent& event, uint32_t nowMs);
  // Steps the scanning focus when its interval has passed.
  void Tick(uint32_t nowMs);
  // The frozen frame dimmed (black when null), then the box on top.
  void Draw(cairo_t* cr, cairo_surface_t* frozenFrame, uint32_t nowMs) const;

  bool Answered() const { return answered_; }
  // The chosen native absolute path; nothing when cancelled or not yet answered.
  const std::optional<std::filesystem::path>& Answer() const { return answer_; }
  Target Focus() const { return focus_; }
  // The button under the pointer, if any.
  std::optional<Target> Hovered() const { return hovered_; }
  // True after a path was refused, until the field is used again.
  bool Refused() const { return refused_; }
  const TextField& Field() const { return field_; }
  Rect TargetRect(Target target) const;
  Rect BoxRect() const { return box_; }

 private:
  void HandleKey(int key, uint32_t nowMs);
  void MoveFocus(int steps, uint32_t nowMs);
  void SetFocus(Target target, uint32_t nowMs);
  void TryAccept();
  void Cancel();
  // The typed path made absolute: "~" expanded, a relative one in the start folder.
  std::filesystem::path TypedPath() const;
  bool Acceptable(const std::filesystem::path& path) const;
  std::optional<Target> ButtonAt(int x, int y) const;

  FileChoice choice_;
  std::filesystem::path home_;
  // Layout, measured once: the fitted texts (UTF-8) and every rectangle.
  std::string captionLine_, hintLine_;
  ModalLook::Label okLabel_, cancelLabel_;
  Rect box_, fieldRect_, okRect_, cancelRect_;
  int hintCentre_ = 0;

  TextField field_;
  Target focus_ = Target::Field;
  std::optional<Target> hovered_;
  bool refused_ = false;
  bool answered_ = false;
  std::optional<std::filesystem::path> answer_;
  ScanTimer scan_;
};
