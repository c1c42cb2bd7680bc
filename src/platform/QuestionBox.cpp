/*
 * Draws and runs a modal yes/no question inside the 800 x 600 area. Layout measures text on a
 * throwaway surface and fixes the caption, the wrapped question lines, the fitted button labels
 * and every rectangle; Draw only paints from those results. Layout must therefore run again
 * whenever the texts change. HandleEvent and Tick move the focus between the two answers or record
 * an answer, and once an answer is recorded both stop changing anything.
 */
#include "platform/QuestionBox.h"

#include <algorithm>
#include <cmath>

#include "platform/BackBuffer.h"
#include "platform/NativePath.h"

namespace {

// Layout in pixels of the 800 x 600 area.
constexpr int kBoxWidth = 560;
constexpr int kPadding = 28;
constexpr int kTitleHeight = 50;
constexpr int kLineHeight = 30;
// Questions longer than this many lines are cut, and the last kept line ends in an ellipsis.
constexpr int kMaxLines = 9;
constexpr int kButtonWidth = 220;
constexpr int kButtonHeight = 78;
constexpr int kButtonGap = 44;
constexpr int kLip = 6;  // the darker edge under a button that makes it look pressable
constexpr int kMarkRadius = 21;
constexpr double kTextSize = 22;
constexpr double kLabelSize = 26;
// Labels shrink one point at a time from kLabelSize; at this size they are shortened instead.
constexpr double kSmallestLabelSize = 16;
constexpr double kOutline = 3;
constexpr const char* kFont = "Arial";  // Liberation Sans on Debian: Arial's metrics

struct Rgb {
  double r, g, b;
};
constexpr Rgb kInk{0.23, 0.16, 0.12};  // the warm dark brown of every outline and text
constexpr Rgb kPaper{1.0, 0.97, 0.90};
constexpr Rgb kTitleTop{1.0, 0.85, 0.50};
constexpr Rgb kTitleBottom{1.0, 0.70, 0.30};
constexpr Rgb kFocus{1.0, 0.84, 0.04};

struct ButtonColours {
  Rgb light, base, lip, mark;
};
constexpr ButtonColours kYesColours{
    {0.58, 0.88, 0.42}, {0.26, 0.68, 0.17}, {0.16, 0.46, 0.10}, {0.20, 0.58, 0.12}};
constexpr ButtonColours kNoColours{
    {1.0, 0.56, 0.46}, {0.89, 0.28, 0.18}, {0.64, 0.17, 0.10}, {0.84, 0.22, 0.13}};

void SetColour(cairo_t* cr, const Rgb& c, double alpha = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void UseFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// The program's text options, the same when measuring and drawing.
void UseTextOptions(cairo_t* cr) {
  // The context keeps its own copy of the options, so they can be destroyed at once.
  cairo_font_options_t* options = BackBuffer::CreateTextOptions();
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double Width(cairo_t* cr, const std::wstring& text) {
  cairo_text_extents_t extents;
  const std::string utf8 = ToUtf8(text);
  cairo_text_extents(cr, utf8.c_str(), &extents);
  // The advance, not the ink extent, is used, so measuring matches where following text or
  // centring will place the glyphs.
  return extents.x_advance;
}

// text shortened with an ellipsis until it fits maxWidth.
std::wstring Fit(cairo_t* cr, std::wstring text, double maxWidth) {
  // Too wide: characters are dropped from the end until the rest plus an ellipsis fits, down to
  // the ellipsis alone.
  if (Width(cr, text) <= maxWidth) return text;
  while (!text.empty() && Width(cr, text + L"\u2026") > maxWidth) text.pop_back();
  return text + L"\u2026";
}

// Word-wraps text to maxWidth. Line breaks in the text are kept; a word wider
// than a line is broken between characters.
std::vector<std::wstring> Wrap(cairo_t* cr, const std::wstring& text, double maxWidth) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  // The <= lets a text ending in a newline yield a last empty paragraph, and an empty text yield
  // one empty line.
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring paragraph = text.substr(start, end - start);
    // Carriage returns are removed, so CRLF text breaks like LF text.
    std::erase(paragraph, L'\r');
    std::wstring line;
    size_t pos = 0;
    while (pos < paragraph.size()) {
      // Runs of spaces and tabs collapse, because words are rejoined with single spaces.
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
      // A word that does not fit ends the current line. If the word is wider than a whole line, it
      // is cut into pieces each holding as many characters as fit, at least one.
      if (!line.empty()) lines.push_back(line);
      while (word.size() > 1 && Width(cr, word) > maxWidth) {
        size_t fits = 1;
        while (fits < word.size() && Width(cr, word.substr(0, fits + 1)) <= maxWidth) ++fits;
        lines.push_back(word.substr(0, fits));
        word.erase(0, fits);
      }
      // The rest of the word, or all of it, starts the next line, where later words can join it.
      line = word;
    }
    lines.push_back(line);
    start = end + 1;
  }
  // Trailing empty lines would only push the buttons down.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side, so a small rectangle becomes a pill instead of
  // a self-crossing path.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// White letters with a dark rim: readable on every button colour.
void OutlinedText(cairo_t* cr, const std::string& text, double x, double baseline) {
  // A 60% ink copy 2 pixels lower serves as a shadow. The letters are then stroked with a 3-pixel
  // ink rim and filled white over it; stroke_preserve keeps the path for that fill.
  cairo_move_to(cr, x, baseline + 2);
  cairo_text_path(cr, text.c_str());
  SetColour(cr, kInk, 0.6);
  cairo_fill(cr);
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text.c_str());
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

void CentredText(cairo_t* cr, const std::string& text, double centreX, double baseline) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The start is rounded to a whole pixel, which keeps the glyphs sharp.
  cairo_move_to(cr, std::round(centreX - extents.x_advance / 2), baseline);
  cairo_show_text(cr, text.c_str());
}

// The baseline that centres the font's capitals on centreY.
double Baseline(cairo_t* cr, double centreY) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "H", &extents);
  // Half the height of a capital H is added to centreY. Example: a cap height of 16 on centre 100
  // gives baseline 108.
  return std::round(centreY + extents.height / 2);
}

}  // namespace

QuestionBox::QuestionBox(const std::wstring& question, const std::wstring& caption)
    : question_(question), caption_(caption) {
  // Layout runs at once, so the box can be drawn and hit-tested before SetLabels is ever called.
  Layout();
}

void QuestionBox::SetLabels(const std::wstring& yes, const std::wstring& no) {
  yesWord_ = yes;
  noWord_ = no;
  Layout();
}

void QuestionBox::SetScanInterval(int intervalMs) {
  scanIntervalMs_ = std::max(0, intervalMs);
  // With scanStarted_ cleared, the next Tick only arms the timer, so the first automatic step
  // comes a full interval later.
  scanStarted_ = false;
}

void QuestionBox::Layout() {
  // A 1x1 surface is enough: the context serves only to measure text with the same options Draw
  // uses.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  UseTextOptions(cr);
  const double textWidth = kBoxWidth - 2 * kPadding;

  UseFont(cr, kTextSize, true);
  captionLine_ = ToUtf8(Fit(cr, caption_, textWidth));

  UseFont(cr, kTextSize, false);
  std::vector<std::wstring> wrapped = Wrap(cr, question_, textWidth);
  // Example: 12 wrapped lines keep 9. The ninth gets an ellipsis appended, and Fit then shortens
  // it until it fits.
  if (wrapped.size() > kMaxLines) {
    wrapped.resize(kMaxLines);
    wrapped.back() = Fit(cr, wrapped.back() + L"\u2026", textWidth);
  }
  lines_.clear();
  for (const std::wstring& line : wrapped) lines_.push_back(ToUtf8(line));

  // Each label gets the room beside its mark, shrinking before it is shortened.
  const double labelRoom = kButtonWidth - 2 * kMarkRadius - 3 * 14;
  auto fitLabel = [&](const std::wstring& word, double& size) {
    // Sizes 26 down to 17 are tried, and at 16 the word is shortened. size is written back, so
    // DrawButton draws at the size that was measured.
    for (size = kLabelSize; size > kSmallestLabelSize; size -= 1) {
      UseFont(cr, size, true);
      if (Width(cr, word) <= labelRoom) return ToUtf8(word);
    }
    UseFont(cr, size, true);
    return ToUtf8(Fit(cr, word, labelRoom));
  };
  yesLabel_ = fitLabel(yesWord_, yesFontSize_);
  noLabel_ = fitLabel(noWord_, noFontSize_);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);

  const int textHeight = static_cast<int>(lines_.size()) * kLineHeight;
  // Example with two lines: 50 + 28 + 60 + 28 + 78 + 28 + 4 = 276 pixels. Without any lines, the
  // padding after the text is left out.
  const int height = kTitleHeight + kPadding + textHeight + (lines_.empty() ? 0 : kPadding) +
                     kButtonHeight + kPadding + 4;
  box_ = {(kAreaWidth - kBoxWidth) / 2, (kAreaHeight - height) / 2, kBoxWidth, height};
  titleHeight_ = kTitleHeight;
  textTop_ = box_.y + kTitleHeight + kPadding;
  // The buttons end kPadding + 4 above the bottom edge of the box.
  const int buttonsTop = box_.y + height - kPadding - 4 - kButtonHeight;
  // The pair spans 220 + 44 + 220 = 484 pixels and is centred in the 560-pixel box, 38 pixels from
  // each side.
  const int buttonsLeft = box_.x + (kBoxWidth - 2 * kButtonWidth - kButtonGap) / 2;
  // Yes on the left, No on the right, as people expect them.
  yesRect_ = {buttonsLeft, buttonsTop, kButtonWidth, kButtonHeight};
  noRect_ = {buttonsLeft + kButtonWidth + kButtonGap, buttonsTop, kButtonWidth, kButtonHeight};
}

void QuestionBox::HandleEvent(const InputEvent& event) {
  // Once answered, the box takes no more input, so the recorded answer cannot change.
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
        // With only two answers, every navigation key just toggles the focus.
        case Key::Space:
        case Key::Tab:
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
          MoveFocus();
          // The user is moving by hand: the next automatic step waits a full interval.
          scanStarted_ = false;
          break;
        case Key::Return:
          // Return takes whichever answer holds the focus.
          Choose(focus_);
          break;
        case Key::Escape:
          // Escape counts as No, as closing the window does below.
          Choose(Choice::No);
          break;
        default:
          break;
      }
      break;
    case Type::MouseMove:
      // Hovering only changes the look; a press is needed to choose.
      hovered_ = buttonAt(event.x, event.y);
      break;
    case Type::MouseDown:
      // A press outside both buttons clears the hover and chooses nothing.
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
  // An interval of 0 turns scanning off, so only keys move the focus.
  if (answered_ || scanIntervalMs_ == 0) return;
  if (!scanStarted_) {
    scanStarted_ = true;
    // The first Tick after scanning starts or after a manual move only sets the deadline. Example:
    // interval 1500 at 10000 gives steps at 11500, 13000 and so on.
    nextStepAt_ = nowMs + static_cast<uint32_t>(scanIntervalMs_);
    return;
  }
  // A signed difference, so the wrap of the tick count is harmless.
  if (static_cast<int32_t>(nowMs - nextStepAt_) < 0) return;
  MoveFocus();
  nextStepAt_ = nowMs + static_cast<uint32_t>(scanIntervalMs_);
}

void QuestionBox::Choose(Choice choice) {
  answered_ = true;
  answer_ = choice;
  // The focus follows the answer, so a frame drawn after the choice shows the ring on the chosen
  // button.
  focus_ = choice;
}

void QuestionBox::MoveFocus() {
  focus_ = focus_ == Choice::Yes ? Choice::No : Choice::Yes;
}

void QuestionBox::Draw(cairo_t* cr, cairo_surface_t* frozenFrame) const {
  cairo_save(cr);
  UseTextOptions(cr);
  // SOURCE replaces whatever the surface held with the frozen frame, or with black when there is
  // none. Then the dim layer is blended over it with OVER.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  if (frozenFrame) {
    cairo_set_source_surface(cr, frozenFrame, 0, 0);
  } else {
    cairo_set_source_rgb(cr, 0, 0, 0);
  }
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Dimmed, so the question is clearly the only thing to attend to.
  cairo_set_source_rgba(cr, 0.05, 0.03, 0.10, 0.55);
  cairo_paint(cr);

  const double x = box_.x, y = box_.y, w = box_.width, h = box_.height;
  constexpr double kRadius = 22;
  // The shadow is the same shape shifted 2 right and 9 down, drawn first so the box covers all of
  // it but the offset edge.
  RoundedRect(cr, x + 2, y + 9, w, h, kRadius);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);

  RoundedRect(cr, x, y, w, h, kRadius);
  SetColour(cr, kPaper);
  cairo_fill_preserve(cr);
  // Clipping to the rounded box keeps the square title band from showing past the rounded top
  // corners.
  cairo_save(cr);
  cairo_clip(cr);
  cairo_pattern_t* title = cairo_pattern_create_linear(0, y, 0, y + titleHeight_);
  cairo_pattern_add_color_stop_rgb(title, 0, kTitleTop.r, kTitleTop.g, kTitleTop.b);
  cairo_pattern_add_color_stop_rgb(title, 1, kTitleBottom.r, kTitleBottom.g, kTitleBottom.b);
  cairo_rectangle(cr, x, y, w, titleHeight_);
  cairo_set_source(cr, title);
  cairo_fill(cr);
  cairo_pattern_destroy(title);
  // A 2-pixel ink line centred on the lower edge of the title band.
  cairo_rectangle(cr, x, y + titleHeight_ - 1, w, 2);
  SetColour(cr, kInk);
  cairo_fill(cr);
  cairo_restore(cr);
  // The half-pixel inset lines the odd-width outline up with whole pixels, so it draws crisp.
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, kRadius);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);

  SetColour(cr, kInk);
  UseFont(cr, kTextSize, true);
  CentredText(cr, captionLine_, x + w / 2, Baseline(cr, y + titleHeight_ / 2.0));
  UseFont(cr, kTextSize, false);
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Line i is centred in its own 30-pixel row, so the first line centres at textTop_ + 15.
    const double lineCentre = textTop_ + (static_cast<double>(i) + 0.5) * kLineHeight;
    CentredText(cr, lines_[i], x + w / 2, Baseline(cr, lineCentre));
  }

  DrawButton(cr, Choice::Yes);
  DrawButton(cr, Choice::No);
  // The ring is drawn after both buttons, so it lies over them.
  DrawFocusRing(cr, ButtonRect(focus_));
  cairo_restore(cr);
}

void QuestionBox::DrawButton(cairo_t* cr, Choice choice) const {
  const Rect r = ButtonRect(choice);
  const bool yes = choice == Choice::Yes;
  const ButtonColours& colours = yes ? kYesColours : kNoColours;
  const bool hovered = hovered_ == choice;
  constexpr double kRadius = 20;
  // Insets of 1.5 keep the 3-pixel outline inside the button rectangle, and the face is kLip
  // shorter so the lip shows below it. Example: a 220 x 78 rectangle gives a face 217 wide and 69
  // high.
  const double x = r.x + 1.5, y = r.y + 1.5, w = r.width - 3, faceHeight = r.height - 3 - kLip;

  // The lip, then the face on top of it.
  RoundedRect(cr, x, y + kLip, w, faceHeight, kRadius);
  SetColour(cr, colours.lip);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);

  // The gradient runs from the light colour at the top of the face to the base colour at its
  // bottom.
  cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + faceHeight);
  cairo_pattern_add_color_stop_rgb(face, 0, colours.light.r, colours.light.g, colours.light.b);
  cairo_pattern_add_color_stop_rgb(face, 1, colours.base.r, colours.base.g, colours.base.b);
  RoundedRect(cr, x, y, w, faceHeight, kRadius);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  // Under the pointer the face is whitened by 30%, using the path kept by fill_preserve, before
  // the outline is stroked.
  if (hovered) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.30);
    cairo_fill_preserve(cr);
  }
  SetColour(cr, kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);
  if (hovered) {
    // A white rim inside the outline: the button lights up under the pointer.
    RoundedRect(cr, x + 4, y + 4, w - 8, faceHeight - 8, kRadius - 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // A soft highlight across the top half.
  RoundedRect(cr, x + 8, y + 5, w - 16, faceHeight * 0.38, kRadius - 8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.30);
  cairo_fill(cr);

  // The mark in a white disc: understood without reading.
  const double centreY = y + faceHeight / 2;
  // The disc sits 14 pixels in from the left of the face, one of the margins counted in Layout's
  // labelRoom.
  const double markX = x + 14 + kMarkRadius;
  cairo_arc(cr, markX, centreY, kMarkRadius, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  SetColour(cr, colours.mark);
  // Yes gets a tick of one bent stroke, No a cross of two separate strokes, both in the button's
  // mark colour.
  if (yes) {
    cairo_move_to(cr, markX - 10, centreY + 1);
    cairo_line_to(cr, markX - 3, centreY + 8);
    cairo_line_to(cr, markX + 10, centreY - 8);
  } else {
    cairo_move_to(cr, markX - 8, centreY - 8);
    cairo_line_to(cr, markX + 8, centreY + 8);
    cairo_move_to(cr, markX + 8, centreY - 8);
    cairo_line_to(cr, markX - 8, centreY + 8);
  }
  cairo_stroke(cr);

  // This is the size Layout settled on for this label, so the fitted text is drawn exactly as it
  // was measured.
  UseFont(cr, yes ? yesFontSize_ : noFontSize_, true);
  const std::string& label = yes ? yesLabel_ : noLabel_;
  cairo_text_extents_t extents;
  cairo_text_extents(cr, label.c_str(), &extents);
  const double roomLeft = markX + kMarkRadius + 8, roomRight = x + w - 14;
  // The label is centred in the room between the disc plus 8 pixels and a 14-pixel right margin.
  const double labelX = std::round((roomLeft + roomRight - extents.x_advance) / 2);
  OutlinedText(cr, label, labelX, Baseline(cr, centreY));
}

void QuestionBox::DrawFocusRing(cairo_t* cr, const Rect& button) const {
  // Yellow between two dark rims: visible on the paper, the buttons and the dimmed frame.
  constexpr double kGap = 8;
  // The ring lies 8 pixels outside the button, with its radius grown by the same 8, so it follows
  // the button's 20-pixel corners.
  RoundedRect(cr, button.x - kGap, button.y - kGap, button.width + 2 * kGap,
              button.height + 2 * kGap, 20 + kGap);
  SetColour(cr, kInk);
  // A wide ink stroke and then a narrower yellow one on the same path leave 2.5 pixels of ink on
  // each side of the yellow.
  cairo_set_line_width(cr, 11);
  cairo_stroke_preserve(cr);
  SetColour(cr, kFocus);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}
