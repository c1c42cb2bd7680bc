/*
 * Implements a modal box for typing a file path and accepting or cancelling it. The constructor
 * measures and fits every text once and computes all the rectangles, then seeds the field with the
 * start folder and the suggested name. HandleEvent and HandleKey route input to the field, the
 * focus or the two buttons; Tick steps the focus for switch scanning. TryAccept turns the typed
 * text into an absolute path and checks it; a refusal only colours the hint red and leaves the box
 * open. Once answered_ is set, every later event and tick is ignored, and Answer holds the path,
 * or nothing on cancel.
 */
#include "ui/PathBox.h"

#include <system_error>

#include "platform/Area.h"
#include "platform/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Layout in pixels of the 800 x 600 area, below the title bar.
constexpr int kHintHeight = 26;
constexpr double kHintSize = 18;
constexpr int kHintGap = 16;  // room for the focus ring between the hint and the field
constexpr int kFieldHeight = 36;

constexpr ModalLook::Rgb kRefused{0.80, 0.07, 0.05};

// "Pictures (*.png *.jpg), Text (*.txt)"; "*" when every file will do.
std::wstring Hint(const std::vector<FileFilter>& filters) {
  std::wstring hint;
  for (const FileFilter& filter : filters) {
    if (!hint.empty()) hint += L", ";
    // A filter without a description contributes only its patterns. For example, {"Pictures",
    // "*.png"} and {"", "*.txt"} give "Pictures (*.png), *.txt".
    hint += filter.description.empty() ? filter.patterns
                                       : filter.description + L" (" + filter.patterns + L")";
  }
  return hint.empty() ? L"*" : hint;
}

}  // namespace

PathBox::PathBox(const FileChoice& choice, const fs::path& home, uint32_t nowMs,
                 const DialogWords& words)
    : choice_(choice), home_(home) {
  using ModalLook::kPadding;
  const ModalLook::Measure measure;
  cairo_t* cr = measure.Context();
  const double textWidth = ModalLook::kBoxWidth - 2 * kPadding;
  ModalLook::UseFont(cr, ModalLook::kTextSize, true);
  captionLine_ = ToUtf8(ModalLook::Fit(cr, choice.title, textWidth));
  ModalLook::UseFont(cr, kHintSize, false);
  hintLine_ = ToUtf8(ModalLook::Fit(cr, Hint(choice.filters), textWidth));
  okLabel_ = ModalLook::FitLabel(cr, words.ok);
  cancelLabel_ = ModalLook::FitLabel(cr, words.cancel);

  // The box height adds the title, the hint, the field, the button row, three paddings of 28, and
  // 4 px for the button's outline: 50 + 28 + 26 + 16 + 36 + 28 + 78 + 28 + 4 = 294.
  const int height = ModalLook::kTitleHeight + kPadding + kHintHeight + kHintGap + kFieldHeight +
                     kPadding + ModalLook::kButtonHeight + kPadding + 4;
  box_ = {(Area::kWidth - ModalLook::kBoxWidth) / 2, (Area::kHeight - height) / 2,
          ModalLook::kBoxWidth, height};
  const int hintTop = box_.y + ModalLook::kTitleHeight + kPadding;
  hintCentre_ = hintTop + kHintHeight / 2;
  fieldRect_ = {box_.x + kPadding, hintTop + kHintHeight + kHintGap, box_.width - 2 * kPadding,
                kFieldHeight};
  ModalLook::ButtonRow(box_, fieldRect_.y + kFieldHeight + kPadding, okRect_, cancelRect_);

  field_.SetBounds(fieldRect_.x, fieldRect_.y, fieldRect_.width, fieldRect_.height);
  // Appending an empty path adds a trailing separator, so the suggested name lands inside the
  // folder. For example, "/data" and "a.png" give "/data/a.png".
  field_.SetText(FromUtf8((choice.folder / "").string()) + choice.suggestedName);
  field_.SetFocus(true, nowMs);
}

PathBox::Rect PathBox::TargetRect(Target target) const {
  switch (target) {
    case Target::Field:
      return fieldRect_;
    case Target::Ok:
      return okRect_;
    case Target::Cancel:
      return cancelRect_;
  }
  // This is reached only for a value outside the three enumerators, and returns an empty
  // rectangle.
  return {};
}

void PathBox::HandleEvent(const InputEvent& event, uint32_t nowMs) {
  // After an answer the box is frozen, so a late click or keystroke cannot overwrite the result.
  if (answered_) return;
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::KeyDown:
      HandleKey(event.key, nowMs);
      break;
    case Type::Text:
      if (focus_ == Target::Field) {
        field_.InsertText(event.text, nowMs);
        // Editing clears the red refusal, and restarting the scan timer keeps it from moving the
        // focus away while the user types.
        refused_ = false;
        scan_.Restart();
      }
      break;
    case Type::MouseMove:
      hovered_ = ButtonAt(event.x, event.y);
      break;
    case Type::MouseDown:
      hovered_ = ButtonAt(event.x, event.y);
      // The buttons are tested before the field; a press elsewhere in the box or outside it only
      // updates the hover state.
      if (hovered_ == Target::Ok) {
        TryAccept();
      } else if (hovered_ == Target::Cancel) {
        Cancel();
      } else if (fieldRect_.Contains(event.x, event.y)) {
        SetFocus(Target::Field, nowMs);
        field_.Click(event.x, event.y, nowMs);
        scan_.Restart();
      }
      break;
    case Type::Quit:
      Cancel();
      break;
    default:
      break;
  }
}

void PathBox::HandleKey(int key, uint32_t nowMs) {
  switch (key) {
    // These keys are handled before the field sees any key, so Tab, Up, Down, Enter and Escape
    // never edit the text.
    case Key::Escape:
      Cancel();
      return;
    case Key::Return:
      if (focus_ == Target::Cancel) {
        Cancel();
      } else {
        TryAccept();
      }
      return;
    case Key::Tab:
    case Key::Down:
      MoveFocus(1, nowMs);
      scan_.Restart();
      return;
    case Key::Up:
      MoveFocus(-1, nowMs);
      scan_.Restart();
      return;
    default:
      break;
  }
  if (focus_ == Target::Field) {
    // Only a key the field reports as handled clears the refusal and restarts the scan.
    if (field_.KeyDown(key, nowMs)) {
      refused_ = false;
      scan_.Restart();
    }
    return;
  }
  if (key == Key::Space || key == Key::Right || key == Key::Left) {
    MoveFocus(key == Key::Left ? -1 : 1, nowMs);
    scan_.Restart();
  }
}

void PathBox::Tick(uint32_t nowMs) {
  if (!answered_ && scan_.Due(nowMs)) MoveFocus(1, nowMs);
}

void PathBox::MoveFocus(int steps, uint32_t nowMs) {
  constexpr int kTargets = 3;
  // kTargets is added before the modulo so stepping back from Field (0) wraps to Cancel: (0 - 1 +
  // 3) % 3 = 2. This relies on the enum order Field, Ok, Cancel.
  const int next = (static_cast<int>(focus_) + steps + kTargets) % kTargets;
  SetFocus(static_cast<Target>(next), nowMs);
}

void PathBox::SetFocus(Target target, uint32_t nowMs) {
  focus_ = target;
  // The field is told whether it holds the focus, so it can react to gaining or losing it at
  // nowMs.
  field_.SetFocus(target == Target::Field, nowMs);
}

void PathBox::TryAccept() {
  const fs::path path = TypedPath();
  if (!Acceptable(path)) {
    // The box stays open; the field keeps the typed text so it can be corrected.
    refused_ = true;
    return;
  }
  answered_ = true;
  answer_ = path;
}

void PathBox::Cancel() {
  answered_ = true;
  // An answered box with no path means the user cancelled.
  answer_.reset();
}

fs::path PathBox::TypedPath() const {
  std::string text = ToUtf8(field_.Text());
  // Only a bare "~" or a "~/" prefix is expanded; "~name" stays literal. For example,
  // "~/a/../b.txt" becomes home/b.txt after normalising.
  if (text == "~" || text.starts_with("~/")) text = home_.string() + text.substr(1);
  fs::path path(text);
  if (path.is_relative()) path = choice_.folder / path;
  // lexically_normal removes "." and ".." by text alone, without touching the disk.
  return path.lexically_normal();
}

bool PathBox::Acceptable(const fs::path& path) const {
  std::error_code error;
  // The error_code overloads do not throw; a failed query answers false, which refuses the path.
  // For opening, the path must name an existing regular file.
  if (!choice_.save) return fs::is_regular_file(path, error);
  // For saving, the path needs a final name, must not be an existing folder, and must have an
  // existing folder as its parent; the file itself need not exist.
  return path.has_filename() && !fs::is_directory(path, error) &&
         fs::is_directory(path.parent_path(), error);
}

std::optional<PathBox::Target> PathBox::ButtonAt(int x, int y) const {
  if (okRect_.Contains(x, y)) return Target::Ok;
  if (cancelRect_.Contains(x, y)) return Target::Cancel;
  return std::nullopt;
}

void PathBox::Draw(cairo_t* cr, cairo_surface_t* frozenFrame, uint32_t nowMs) const {
  cairo_save(cr);
  ModalLook::UseTextOptions(cr);
  ModalLook::DrawBackdrop(cr, frozenFrame);
  ModalLook::DrawBox(cr, box_, captionLine_);

  // The hint turns red while a refusal stands.
  ModalLook::SetColour(cr, refused_ ? kRefused : ModalLook::kInk);
  ModalLook::UseFont(cr, kHintSize, false);
  cairo_move_to(cr, fieldRect_.x, ModalLook::Baseline(cr, hintCentre_));
  cairo_show_text(cr, hintLine_.c_str());
  field_.Draw(cr, nowMs);

  ModalLook::DrawButton(cr, okRect_, ModalLook::Mark::Check, okLabel_, hovered_ == Target::Ok);
  ModalLook::DrawButton(cr, cancelRect_, ModalLook::Mark::Cross, cancelLabel_,
                        hovered_ == Target::Cancel);
  ModalLook::DrawFocusRing(cr, TargetRect(focus_),
                           focus_ == Target::Field ? 0 : ModalLook::kButtonRadius);
  cairo_restore(cr);
}
