/*
 * Supplies shared drawing helpers for modal boxes, built on cairo: text measuring, fitting and
 * centring, and painting a dimmed backdrop, a titled paper box, pressable check and cross buttons,
 * and a focus ring. Layout code measures text with a Measure context at construction time, using
 * FitLabel, Fit and ButtonRow, and keeps the results. Draw code then repaints with DrawBackdrop,
 * DrawBox, DrawButton and DrawFocusRing in that order, so later layers sit on top. Both the
 * measuring and the drawing paths call UseTextOptions and UseFont, so the widths fitted at layout
 * time match what is drawn.
 */
#include "ui/ModalLook.h"

#include <algorithm>
#include <cmath>

#include "graphics/BackBuffer.h"
#include "platform/NativePath.h"

namespace ModalLook {

namespace {

constexpr int kButtonGap = 44;
constexpr int kLip = 6;  // the darker edge under a button that makes it look pressable
constexpr int kMarkRadius = 21;
constexpr double kLabelSize = 26;
constexpr double kSmallestLabelSize = 16;
constexpr double kOutline = 3;
constexpr double kBoxRadius = 22;
constexpr const char* kFont = "Arial";  // Liberation Sans on Debian: Arial's metrics

constexpr Rgb kPaper{1.0, 0.97, 0.90};
constexpr Rgb kTitleTop{1.0, 0.85, 0.50};
constexpr Rgb kTitleBottom{1.0, 0.70, 0.30};
constexpr Rgb kFocus{1.0, 0.84, 0.04};

struct ButtonColours {
  Rgb light, base, lip, mark;
};
constexpr ButtonColours kCheckColours{
    {0.58, 0.88, 0.42}, {0.26, 0.68, 0.17}, {0.16, 0.46, 0.10}, {0.20, 0.58, 0.12}};
constexpr ButtonColours kCrossColours{
    {1.0, 0.56, 0.46}, {0.89, 0.28, 0.18}, {0.64, 0.17, 0.10}, {0.84, 0.22, 0.13}};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the width and height. For example, a 40 x 30 rectangle asked for
  // radius 22 gets radius 15, which turns its short ends into semicircles.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // The four corner arcs are traced clockwise from the top-right corner, and cairo joins them with
  // straight edges.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// White letters with a dark rim: readable on every button colour.
void OutlinedText(cairo_t* cr, const std::string& text, double x, double baseline) {
  // The first pass is a 60 % ink copy 2 px lower, which acts as a drop shadow under the lettering.
  cairo_move_to(cr, x, baseline + 2);
  cairo_text_path(cr, text.c_str());
  SetColour(cr, kInk, 0.6);
  cairo_fill(cr);
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text.c_str());
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The 3 px ink stroke is preserved, and the white fill on top covers its inner half, leaving a
  // rim about 1.5 px wide outside each letter.
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

}  // namespace

Measure::Measure()
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), cr_(cairo_create(surface_)) {
  // The same text options that drawing uses are applied here, so the widths measured at layout
  // time equal the widths drawn.
  UseTextOptions(cr_);
}

Measure::~Measure() {
  // The context is destroyed before the surface it draws on.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void SetColour(cairo_t* cr, const Rgb& c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void UseTextOptions(cairo_t* cr) {
  cairo_font_options_t* options = BackBuffer::CreateTextOptions();
  cairo_set_font_options(cr, options);
  // cairo_set_font_options copies the options into the context, so the created object is released
  // at once.
  cairo_font_options_destroy(options);
}

void UseFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double Width(cairo_t* cr, const std::wstring& text) {
  cairo_text_extents_t extents;
  const std::string utf8 = ToUtf8(text);
  cairo_text_extents(cr, utf8.c_str(), &extents);
  // The advance width is used rather than the ink extents, so spaces and side bearings count
  // toward whether text fits.
  return extents.x_advance;
}

std::wstring Fit(cairo_t* cr, std::wstring text, double maxWidth) {
  if (Width(cr, text) <= maxWidth) return text;
  while (!text.empty() && Width(cr, text + L"\u2026") > maxWidth) text.pop_back();
  return text + L"\u2026";
}

Label FitLabel(cairo_t* cr, const std::wstring& word) {
  // The room beside the mark; the label shrinks before it is shortened.
  constexpr double kRoom = kButtonWidth - 2 * kMarkRadius - 3 * 14;
  Label label;
  // Sizes 26 down to 17 are tried unshortened. The loop ends with size at 16, where Fit below
  // returns the word unchanged if it fits, or shortens it if not.
  for (label.size = kLabelSize; label.size > kSmallestLabelSize; label.size -= 1) {
    UseFont(cr, label.size, true);
    if (Width(cr, word) <= kRoom) {
      label.text = ToUtf8(word);
      return label;
    }
  }
  UseFont(cr, label.size, true);
  label.text = ToUtf8(Fit(cr, word, kRoom));
  return label;
}

void CentredText(cairo_t* cr, const std::string& text, double centreX, double baseline) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The start x is rounded to a whole pixel so the glyphs are not blurred across pixel boundaries.
  cairo_move_to(cr, std::round(centreX - extents.x_advance / 2), baseline);
  cairo_show_text(cr, text.c_str());
}

double Baseline(cairo_t* cr, double centreY) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "H", &extents);
  // The height of a capital H centres capitals on centreY. For example, centreY 100 with an H 16
  // px tall gives baseline 108.
  return std::round(centreY + extents.height / 2);
}

void ButtonRow(const Rect& box, int top, Rect& left, Rect& right) {
  // The pair of buttons and the gap are centred as one block. In a 560-wide box, (560 - 440 - 44)
  // / 2 = 38, so the left button starts at box.x + 38 and the right one at box.x + 302.
  const int x = box.x + (box.width - 2 * kButtonWidth - kButtonGap) / 2;
  left = {x, top, kButtonWidth, kButtonHeight};
  right = {x + kButtonWidth + kButtonGap, top, kButtonWidth, kButtonHeight};
}

void DrawBackdrop(cairo_t* cr, cairo_surface_t* frozenFrame) {
  cairo_save(cr);
  // The SOURCE operator replaces every pixel, alpha included, so nothing drawn earlier shows
  // through; the dimming layer then blends OVER it.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  if (frozenFrame) {
    cairo_set_source_surface(cr, frozenFrame, 0, 0);
  } else {
    cairo_set_source_rgb(cr, 0, 0, 0);
  }
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source_rgba(cr, 0.05, 0.03, 0.10, 0.55);
  cairo_paint(cr);
  cairo_restore(cr);
}

void DrawBox(cairo_t* cr, const Rect& box, const std::string& caption) {
  const double x = box.x, y = box.y, w = box.width, h = box.height;
  // The shadow is the same shape shifted 2 px right and 9 px down and drawn first, so the box
  // covers all of it except the lower edge.
  RoundedRect(cr, x + 2, y + 9, w, h, kBoxRadius);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);

  RoundedRect(cr, x, y, w, h, kBoxRadius);
  SetColour(cr, kPaper);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // Clipping to the preserved rounded path gives the square title-bar gradient the box's rounded
  // top corners.
  cairo_clip(cr);
  cairo_pattern_t* title = cairo_pattern_create_linear(0, y, 0, y + kTitleHeight);
  cairo_pattern_add_color_stop_rgb(title, 0, kTitleTop.r, kTitleTop.g, kTitleTop.b);
  cairo_pattern_add_color_stop_rgb(title, 1, kTitleBottom.r, kTitleBottom.g, kTitleBottom.b);
  cairo_rectangle(cr, x, y, w, kTitleHeight);
  cairo_set_source(cr, title);
  cairo_fill(cr);
  cairo_pattern_destroy(title);
  // A 2 px ink rule straddles the bottom of the title bar.
  cairo_rectangle(cr, x, y + kTitleHeight - 1, w, 2);
  SetColour(cr, kInk);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is traced on the half-pixel inset rectangle after the clip is dropped, so it runs
  // around the title bar and the paper alike.
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, kBoxRadius);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);

  UseFont(cr, kTextSize, true);
  CentredText(cr, caption, x + w / 2, Baseline(cr, y + kTitleHeight / 2.0));
}

void DrawButton(cairo_t* cr, const Rect& button, Mark mark, const Label& label, bool hovered) {
  const ButtonColours& colours = mark == Mark::Check ? kCheckColours : kCrossColours;
  // The 1.5 px inset keeps the 3 px outline inside the button rectangle. The face is 78 - 3 - 6 =
  // 69 px high, leaving the lip 6 px showing below it.
  const double x = button.x + 1.5, y = button.y + 1.5, w = button.width - 3,
               faceHeight = button.height - 3 - kLip;

  // The lip, then the face on top of it.
  RoundedRect(cr, x, y + kLip, w, faceHeight, kButtonRadius);
  // The lip is the face's shape moved kLip down and drawn first; the face drawn next covers all of
  // it but its bottom strip.
  SetColour(cr, colours.lip);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);

  cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + faceHeight);
  cairo_pattern_add_color_stop_rgb(face, 0, colours.light.r, colours.light.g, colours.light.b);
  cairo_pattern_add_color_stop_rgb(face, 1, colours.base.r, colours.base.g, colours.base.b);
  RoundedRect(cr, x, y, w, faceHeight, kButtonRadius);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  if (hovered) {
    // A 30 % white wash over the preserved face path lightens the button under the pointer.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.30);
    cairo_fill_preserve(cr);
  }
  SetColour(cr, kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);
  if (hovered) {
    // A white rim inside the outline: the button lights up under the pointer.
    RoundedRect(cr, x + 4, y + 4, w - 8, faceHeight - 8, kButtonRadius - 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // A soft highlight across the top half.
  RoundedRect(cr, x + 8, y + 5, w - 16, faceHeight * 0.38, kButtonRadius - 8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.30);
  cairo_fill(cr);

  // The mark in a white disc: understood without reading.
  const double centreY = y + faceHeight / 2;
  // The mark's disc sits 14 px in from the face's left edge, matching the room FitLabel subtracts.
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
  if (mark == Mark::Check) {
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

  UseFont(cr, label.size, true);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, label.text.c_str(), &extents);
  // The label room runs from 8 px past the disc to 14 px short of the right edge. With w = 217
  // this is x + 64 to x + 203, 139 px, which is no narrower than the 136 px FitLabel fitted to.
  const double roomLeft = markX + kMarkRadius + 8, roomRight = x + w - 14;
  // The label is centred in the room beside the mark, not on the whole button.
  const double labelX = std::round((roomLeft + roomRight - extents.x_advance) / 2);
  OutlinedText(cr, label.text, labelX, Baseline(cr, centreY));
}

void DrawFocusRing(cairo_t* cr, const Rect& target, double cornerRadius) {
  // Yellow between two dark rims: visible on the paper, the buttons and the dimmed frame.
  constexpr double kGap = 8;
  // The ring is offset 8 px outward, and the corner radius grows by the same 8 so its corners run
  // parallel to the target's.
  RoundedRect(cr, target.x - kGap, target.y - kGap, target.width + 2 * kGap,
              target.height + 2 * kGap, cornerRadius + kGap);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 11);
  // An 11 px ink stroke followed by a 6 px yellow one on the same path leaves 2.5 px of ink on
  // each side of the yellow.
  cairo_stroke_preserve(cr);
  SetColour(cr, kFocus);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

}  // namespace ModalLook
