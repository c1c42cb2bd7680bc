// The number test: a calm, cosy room with a board on which the 3 x 3 keypad
// of digits appears, a friendly owl wearing headphones who listens with the
// trainee, and a dark desk in front where the result is written in white;
// the keys themselves, resting and pressed.
//
// Where things stand: the keys from (271, 185), 83 pixels apart; the visual
// cue's frame at (328, 466); the result line at y 520.
#include <cmath>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kKey = 80;
constexpr double kDeskTop = 478;

void Room(cairo_t* cr) {
  // The sky's gradient is given kDeskTop as its height, so it ends where the desk drawn below
  // begins.
  Scenery::Sky(cr, kScreenWidth, kDeskTop, Rgb(0xBFE6E0), Rgb(0xF4EBD3));
  // Wallpaper: soft dots in rows.
  for (int row = 0; row < 12; ++row) {
    // All 240 dots go into one path and are filled once below. Odd rows shift right by 20, half
    // the 40-pixel spacing, to stagger them. The last row sits at y 460, above the desk at 478.
    for (int col = 0; col < 20; ++col) {
      EllipsePath(cr, 20 + col * 40 + (row % 2) * 20, 20 + row * 40, 3, 3);
    }
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.55));
  cairo_fill(cr);
  // The board behind the keypad.
  RoundedRectPath(cr, 236, 150, 328, 318, 22);
  FillOutlined(cr, palette::kWood);
  RoundedRectPath(cr, 252, 166, 296, 286, 14);
  FillOutlined(cr, Rgb(0x2F6B5E), 2);
  Gloss(cr, 330, 190, 60, 12, 0.15);
  // The two screws sit 26 pixels in from each side of the board, keeping it symmetric.
  for (const double x : {262.0, 538.0}) {
    EllipsePath(cr, x, 160, 5, 5);
    FillOutlined(cr, palette::kSunflower, 1.5);
  }
  // The desk in front, dark enough for white writing.
  cairo_rectangle(cr, 0, kDeskTop, kScreenWidth, kScreenHeight - kDeskTop);
  // A vertical gradient from the desk top to the bottom edge. Cairo holds its own reference once
  // it is set as the source, so it is destroyed right after the fill.
  cairo_pattern_t* desk = cairo_pattern_create_linear(0, kDeskTop, 0, kScreenHeight);
  cairo_pattern_add_color_stop_rgb(desk, 0, 0.36, 0.22, 0.14);
  cairo_pattern_add_color_stop_rgb(desk, 1, 0.22, 0.13, 0.08);
  cairo_set_source(cr, desk);
  cairo_fill(cr);
  cairo_pattern_destroy(desk);
  cairo_move_to(cr, 0, kDeskTop);
  cairo_line_to(cr, kScreenWidth, kDeskTop);
  Outline(cr, 2.5);
  // This adds grain lines at y 508, 542 and 576, and strokes them together in one call.
  for (double y = kDeskTop + 30; y < kScreenHeight; y += 34) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kScreenWidth, y);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.35));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
}

// An owl with headphones on a branch, listening with its eyes half shut.
void Owl(cairo_t* cr, double cx, double footY) {
  // The branch is drawn first so the body and the toes cover it.
  cairo_move_to(cr, cx - 90, footY + 4);
  cairo_line_to(cr, cx + 80, footY - 6);
  StrokeOutlined(cr, 12, palette::kWood);
  const Colour feathers = Rgb(0xA9784F);
  EllipsePath(cr, cx, footY - 70, 58, 72);
  FillOutlined(cr, feathers);
  EllipsePath(cr, cx, footY - 52, 36, 46);
  SetColour(cr, Rgb(0xF2DDBE));
  cairo_fill(cr);
  // Three rows of scallops on the belly, with odd rows shifted 9 pixels. Each arc starts a new
  // sub-path, so no connecting lines join them. They are stroked together below.
  for (int row = 0; row < 3; ++row) {
    for (int i = -1; i <= 1; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + i * 18 + (row % 2) * 9 - 4, footY - 66 + row * 18, 6, 0.1 * kPi,
                0.9 * kPi);
    }
  }
  SetColour(cr, WithAlpha(feathers, 0.8));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  // Each side draws a mirrored wing and then three toes at the feet, using the same side sign.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 50, footY - 100);
    cairo_curve_to(cr, cx + side * 72, footY - 70, cx + side * 66, footY - 30, cx + side * 44,
                   footY - 18);
    cairo_curve_to(cr, cx + side * 54, footY - 50, cx + side * 52, footY - 80, cx + side * 50,
                   footY - 100);
    FillOutlined(cr, Darker(feathers, 0.15), 2);
    for (int toe = -1; toe <= 1; ++toe) {
      EllipsePath(cr, cx + side * 16 + toe * 6, footY - 2, 4, 6);
    }
    FillOutlined(cr, palette::kOrange, 1.5);
  }
  // Head with ear tufts.
  const double headY = footY - 150;
  // The ear tufts come before the head ellipse so the head hides their bases.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 22, headY - 34);
    cairo_line_to(cr, cx + side * 44, headY - 62);
    cairo_line_to(cr, cx + side * 48, headY - 22);
    cairo_close_path(cr);
    FillOutlined(cr, feathers, 2);
  }
  EllipsePath(cr, cx, headY, 52, 44);
  FillOutlined(cr, feathers);
  for (int side : {-1, 1}) {
    EllipsePath(cr, cx + side * 22, headY, 20, 20);
    FillOutlined(cr, Rgb(0xF2DDBE), 2);
    // Eyes half shut, listening.
    EllipsePath(cr, cx + side * 22, headY + 2, 10, 10);
    FillOutlined(cr, palette::kInk, 1);
    EllipsePath(cr, cx + side * 22 - 3, headY - 2, 3, 3);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
    // The lid covers the top of each eye, from its curved lower edge up to headY - 14, in feather
    // colour. This is what makes the eyes look half shut.
    cairo_move_to(cr, cx + side * 22 - 13, headY - 3);
    cairo_curve_to(cr, cx + side * 22 - 6, headY - 10, cx + side * 22 + 6, headY - 10,
                   cx + side * 22 + 13, headY - 3);
    cairo_line_to(cr, cx + side * 22 + 13, headY - 14);
    cairo_line_to(cr, cx + side * 22 - 13, headY - 14);
    cairo_close_path(cr);
    FillOutlined(cr, feathers, 1.5);
  }
  cairo_move_to(cr, cx - 7, headY + 14);
  cairo_line_to(cr, cx + 7, headY + 14);
  cairo_line_to(cr, cx, headY + 26);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kOrange, 1.5);
  Blush(cr, cx - 38, headY + 18, 7, 4);
  Blush(cr, cx + 38, headY + 18, 7, 4);
  // Headphones.
  cairo_arc(cr, cx, headY - 4, 56, kPi * 1.08, kPi * 1.92);
  // Angles between pi and 2pi lie above the centre in Cairo's y-down space, so this arc is the
  // band over the head.
  StrokeOutlined(cr, 9, palette::kCoral);
  for (int side : {-1, 1}) {
    // The cups are centred 56 to either side, the band's radius, so the band's ends meet them.
    RoundedRectPath(cr, cx + side * 56 - 12, headY - 18, 24, 38, 10);
    FillOutlined(cr, palette::kCoral);
    Gloss(cr, cx + side * 56 - 3, headY - 8, 5, 8, 0.5);
  }
}

// A loudspeaker sending out sound waves, and little notes floating up.
void Speaker(cairo_t* cr, double cx, double cy) {
  RoundedRectPath(cr, cx - 40, cy - 60, 80, 120, 14);
  FillOutlined(cr, palette::kBlue);
  for (const auto& [dy, r] : {std::pair{-28.0, 14.0}, std::pair{20.0, 26.0}}) {
    EllipsePath(cr, cx, cy + dy, r, r);
    FillOutlined(cr, Darker(palette::kBlue, 0.45), 2);
    EllipsePath(cr, cx, cy + dy, r * 0.4, r * 0.4);
    FillOutlined(cr, palette::kSilver, 1.5);
  }
  Gloss(cr, cx - 18, cy - 48, 12, 6, 0.5);
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 40, cy, 60 + i * 22, -0.35 * kPi, 0.35 * kPi);
  }
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx + 40, cy, 60 + i * 22, -0.65 * kPi, 0.65 * kPi);
  }
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 30, cy, 84 + i * 22, 1.62 * kPi, 1.85 * kPi);
  }
  SetColour(cr, WithAlpha(palette::kTeal, 0.8));
  SetLineWidthPixels(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Two notes, the second higher and further right, as if floating up.
  for (const auto& [x, y] : {std::pair{cx - 20, cy - 110}, std::pair{cx + 30, cy - 150}}) {
    EllipsePath(cr, x, y, 8, 6);
    FillOutlined(cr, palette::kViolet, 1.5);
    cairo_move_to(cr, x + 7, y);
    cairo_line_to(cr, x + 7, y - 28);
    cairo_line_to(cr, x + 17, y - 22);
    StrokeOutlined(cr, 2.5, palette::kViolet, 1.2);
  }
}

// Drawing order matters: the room goes first, then the owl and the speaker on top. The owl at x
// 130 reaches about x 202 with its headphones, and the speaker at 670 starts at x 630. Both stay
// clear of the board from 236 to 564.
void Background(cairo_t* cr) {
  Room(cr);
  Owl(cr, 130, 440);
  Speaker(cr, 670, 330);
}

// A raised, glossy key with its digit; pressed, it sinks and lights up.
void DigitKey(cairo_t* cr, int digit, bool pressed) {
  // Pressing sinks the face: its top moves down by 3 and its height shrinks by 3. Resting, it runs
  // from y 3 to 77 (3 + 74); pressed, from 6 to 77. The bottom edge stays put.
  const Colour colour = pressed ? palette::kSunflower : palette::kCream;
  const double sink = pressed ? 3 : 0;
  RaisedButton(cr, 3, 3 + sink, kKey - 6, kKey - 6 - sink, 16, colour, [digit](cairo_t* face) {
    OutlinedText(face, std::to_string(digit), 0, 22, 62, palette::kBlue, 3);
  });
  // The sparkle goes in the top-right corner, at (66, 14), and only on the pressed key.
  if (pressed) Sparkle(cr, kKey - 14, 14, 7, palette::kWhite);
}

}  // namespace

// This registers the 800 x 600 background and then eighteen 80 x 80 keys for digits 1 to 9. The
// "a" file is the resting key and the "b" file is the pressed one, for example 5a.png and 5b.png.
// Each lambda captures its digit by value, so every picture draws its own digit whenever it is
// rendered.
void AddNumberTestPictures(PictureList& pictures) {
  pictures.Add("gfx/numbertest/background.png", kScreenWidth, kScreenHeight, Background);
  for (int digit = 1; digit <= 9; ++digit) {
    const std::string name = "gfx/numbertest/" + std::to_string(digit);
    pictures.Add(name + "a.png", kKey, kKey, [digit](cairo_t* cr) { DigitKey(cr, digit, false); });
    pictures.Add(name + "b.png", kKey, kKey, [digit](cairo_t* cr) { DigitKey(cr, digit, true); });
  }
}
