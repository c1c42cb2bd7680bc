/*
 * Lays out, runs and draws a modal yes/no question box. Layout measures the caption and the
 * word-wrapped question with a Measure context, and sizes the box to the number of lines. It runs
 * again whenever the button words change. HandleEvent and Tick move the focus between the two
 * buttons or record a choice, and Draw paints the backdrop, the box, the centred lines, both
 * buttons and the focus ring from the stored layout. Choose sets answered_, after which events and
 * ticks have no effect.
 */
#include "ui/QuestionBox.h"

#include <algorithm>

#include "platform/Area.h"
#include "platform/NativePath.h"

using Area::kHeight;
using Area::kWidth;
using ModalLook::kBoxWidth;
using ModalLook::kButtonHeight;
using ModalLook::kPadding;
using ModalLook::kTextSize;
using ModalLook::kTitleHeight;
using ModalLook::UseFont;
using ModalLook::Width;

namespace {

// Layout in pixels of the 800 x 600 area.
constexpr int kLineHeight = 30;
// Questions longer than this many lines are cut, and the last line kept ends in an ellipsis.
constexpr int kMaxLines = 9;

// Word-wraps text to maxWidth. Line breaks in the text are kept; a word wider
// than a line is broken between characters.
std::vector<std::wstring> Wrap(cairo_t* cr, const std::wstring& text, double maxWidth) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  // Using <= lets the text after the last newline, possibly empty, form a final paragraph; an
  // empty text yields one empty line, which is trimmed below.
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring paragraph = text.substr(start, end - start);
    // Carriage returns are dropped so CRLF line breaks wrap the same way as LF.
    std::erase(paragraph, L'\r');
    std::wstring line;
    size_t pos = 0;
    while (pos < paragraph.size()) {
      // Runs of spaces and tabs are skipped, so the words on a line are joined by single spaces.
      if (paragraph[pos] == L' ' || paragraph[pos] == L'\t') {
        ++pos;
        continue;
      }
      size_t wordEnd = paragraph.find_first_of(L" \t", pos);
      if (wordEnd == std::wstring::npos) wordEnd = paragraph.size();
      std::wstring word = paragraph.substr(pos, wordEnd - pos);
      pos = wordEnd;
      const std::wstring joined = line.empty() ? word : line + L' ' + word;
      if (Width(cr, joined) <= maxWidth) {
        line = joined;
        continue;
      }
      // The line built so far is closed, and the word that did not fit starts the next one.
      if (!line.empty()) lines.push_back(line);
      while (word.size() > 1 && Width(cr, word) > maxWidth) {
        size_t fits = 1;
        while (fits < word.size() && Width(cr, word.substr(0, fits + 1)) <= maxWidth) ++fits;
        lines.push_back(word.substr(0, fits));
        word.erase(0, fits);
      }
      // The rest of a broken word, or the whole word if it fits, begins the new line.
      line = word;
    }
    lines.push_back(line);
    start = end + 1;
  }
  // Trailing empty lines would only push the buttons down.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

QuestionBox::QuestionBox(const std::wstring& question, const std::wstring& caption)
    : question_(question), caption_(caption) {
  // Layout runs at once so the box is drawable before SetLabels is ever called.
  Layout();
}

void QuestionBox::SetLabels(const std::wstring& yes, const std::wstring& no) {
  yesWord_ = yes;
  noWord_ = no;
  Layout();
}

void QuestionBox::SetScanInterval(int intervalMs) {
  scan_.SetInterval(intervalMs);
}

void QuestionBox::Layout() {
  const ModalLook::Measure measure;
  cairo_t* cr = measure.Context();
  const double textWidth = kBoxWidth - 2 * kPadding;

  UseFont(cr, kTextSize, true);
  captionLine_ = ToUtf8(ModalLook::Fit(cr, caption_, textWidth));

  UseFont(cr, kTextSize, false);
  std::vector<std::wstring> wrapped = Wrap(cr, question_, textWidth);
  if (wrapped.size() > kMaxLines) {
    wrapped.resize(kMaxLines);
    // The ellipsis is added first and Fit then shortens the line until the line with its ellipsis
    // fits.
    wrapped.back() = ModalLook::Fit(cr, wrapped.back() + L"\u2026", textWidth);
  }
  lines_.clear();
  for (const std::wstring& line : wrapped) lines_.push_back(ToUtf8(line));
  yesLabel_ = ModalLook::FitLabel(cr, yesWord_);
  noLabel_ = ModalLook::FitLabel(cr, noWord_);

  // Each line takes a 30 px row.
  const int textHeight = static_cast<int>(lines_.size()) * kLineHeight;
  // The padding below the text is added only when there is text. For example, two lines give 50 +
  // 28 + 60 + 28 + 78 + 28 + 4 = 276 px.
  const int height = kTitleHeight + kPadding + textHeight + (lines_.empty() ? 0 : kPadding) +
                     kButtonHeight + kPadding + 4;
  box_ = {(Area::kWidth - kBoxWidth) / 2, (Area::kHeight - height) / 2, kBoxWidth, height};
  textTop_ = box_.y + kTitleHeight + kPadding;
  // Yes on the left, No on the right, as people expect them.
  ModalLook::ButtonRow(box_, box_.y + height - kPadding - 4 - kButtonHeight, yesRect_, noRect_);
}

void QuestionBox::HandleEvent(const InputEvent& event) {
  if (answered_) return;
  using Type = InputEvent::Type;
  auto buttonAt = [&](int x, int y) -> std::optional<Choice> {
    if (yesRect_.Contains(x, y)) return Choice::Yes;
    if (noRect_.Contains(x, y)) return Choice::No;
    return std::nullopt;
  };
  switch (event.type) {
    case Type::KeyDown:
      switch (event.key) {
        case Key::Space:
        case Key::Tab:
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
          // With only two buttons, each navigation key toggles the focus, so its direction does
          // not matter.
          MoveFocus();
          scan_.Restart();
          break;
        case Key::Return:
          Choose(focus_);
          break;
        case Key::Escape:
          // Escape, like a Quit event, answers No.
          Choose(Choice::No);
          break;
        default:
          break;
      }
      break;
    case Type::MouseMove:
      hovered_ = buttonAt(event.x, event.y);
      break;
    case Type::MouseDown:
      hovered_ = buttonAt(event.x, event.y);
      if (hovered_) Choose(*hovered_);
      break;
    case Type::Quit:
      Choose(Choice::No);
      break;
    default:
      break;
  }
}

void QuestionBox::Tick(uint32_t nowMs) {
  if (!answered_ && scan_.Due(nowMs)) MoveFocus();
}

void QuestionBox::Choose(Choice choice) {
  answered_ = true;
  answer_ = choice;
  // The focus follows the answer so the ring stays on the chosen button.
  focus_ = choice;
}

void QuestionBox::MoveFocus() {
  focus_ = focus_ == Choice::Yes ? Choice::No : Choice::Yes;
}

void QuestionBox::Draw(cairo_t* cr, cairo_surface_t* frozenFrame) const {
  cairo_save(cr);
  ModalLook::UseTextOptions(cr);
  ModalLook::DrawBackdrop(cr, frozenFrame);
  ModalLook::DrawBox(cr, box_, captionLine_);

  ModalLook::SetColour(cr, ModalLook::kInk);
  UseFont(cr, kTextSize, false);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const double lineCentre = textTop_ + (static_cast<double>(i) + 0.5) * kLineHeight;
    ModalLook::CentredText(cr, lines_[i], box_.x + box_.width / 2.0,
                           ModalLook::Baseline(cr, lineCentre));
  }

  ModalLook::DrawButton(cr, yesRect_, ModalLook::Mark::Check, yesLabel_, hovered_ == Choice::Yes);
  ModalLook::DrawButton(cr, noRect_, ModalLook::Mark::Cross, noLabel_, hovered_ == Choice::No);
  ModalLook::DrawFocusRing(cr, ButtonRect(focus_), ModalLook::kButtonRadius);
  cairo_restore(cr);
}
