// The paint game: a painter's room with an easel and a stand of paint pots,
// the eight pots (at rest and splashing), the pictures that fill in on the
// easel frame by frame, the clowns that close a run, and the colour cues.
//
// Where things stand: the pots in rows from (350, 342) and (350, 454), each
// kPotWidth + 20 to the right of and 3 pixels lower than its neighbour (from
// x 260 for seniors); the picture on the easel at (345, 110), (255, 110) for
// seniors; the clown at (178, 137). The room's easel holds an empty canvas
// exactly where the pictures are drawn, and the stand's boards are where
// the pots' bases are.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <numbers>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Scenery.h"
#include "Shop.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800, kScreenHeight = 600;

constexpr int kPots = 8;
// Narrow enough that the last pot of the lower row stays clear of the visual
// cue's frame and the rabbit at the bottom right.
constexpr int kPotWidth = 56, kPotHeight = 64;
constexpr double kPotsX = 350, kSeniorPotsX = 260, kPotsY = 342, kRowGap = 112;
constexpr double kPotStep = kPotWidth + 20;
constexpr int kPictureWidth = 320, kPictureHeight = 226;
constexpr double kPictureX = 345, kSeniorPictureX = 255, kPictureY = 110;
constexpr int kClownWidth = 166, kClownHeight = 400;
constexpr int kPictureFrames = 10;  // the sketch, then nine strokes of colour
constexpr int kCueWidth = 110, kCueHeight = 60;

struct PaintColour {
  const char* english;
  const char* swedish;
  Colour colour;
};
// Colour k is pot k and the k-th spoken colour word; the first four are the
// ones a trainee meets first.
const PaintColour kColours[kPots] = {
    {"red", "röd", Rgb(0xE8412E)},      {"yellow", "gul", Rgb(0xFFD21F)},
    {"blue", "blå", Rgb(0x2F7FE0)},     {"green", "grön", Rgb(0x4DB33A)},
    {"orange", "orange", Rgb(0xFF8A1F)}, {"purple", "lila", Rgb(0x8E55D0)},
    {"pink", "rosa", Rgb(0xF77FB0)},    {"brown", "brun", Rgb(0x8B5A34)},
};

// --- the pots --------------------------------------------------------------------------

// A paint tin full to the brim, its colour running down the front; lit, the
// paint splashes up out of it with twinkles.
void Pot(cairo_t* cr, Colour paint, bool lit) {
  constexpr double kLeft = 7, kRight = kPotWidth - 7, kTop = 24, kBase = kPotHeight - 4;
  constexpr double kMiddle = kPotWidth / 2.0, kRimRy = 6;
  GroundShadow(cr, kMiddle + 2, kBase, 24, 4);
  if (lit) Glow(cr, kMiddle, kTop, 34, WithAlpha(Lighter(paint, 0.5), 0.8));
  // The wire handle, arching over the tin.
  cairo_new_path(cr);
  cairo_arc(cr, kMiddle, kTop + 4, (kRight - kLeft) / 2 - 2, kPi * 1.08, kPi * 1.92);
  StrokeOutlined(cr, 2.5, palette::kSilver, 1.5);
  // The tin: its body, then the paint showing at the top.
  cairo_new_path(cr);
  cairo_move_to(cr, kLeft, kTop);
  cairo_line_to(cr, kLeft + 1, kBase - 5);
  cairo_curve_to(cr, kLeft + 2, kBase + 1, kRight - 2, kBase + 1, kRight - 1, kBase - 5);
  cairo_line_to(cr, kRight, kTop);
  cairo_close_path(cr);
  FillOutlined(cr, lit ? Rgb(0xE9EEF3) : palette::kSilver);
  // The label band in the paint's colour.
  RoundedRectPath(cr, kLeft + 1, kTop + 12, kRight - kLeft - 2, 16, 3);
  FillOutlined(cr, Lighter(paint, 0.15), 2);
  Gloss(cr, kLeft + 10, kTop + 16, 4, 12, 0.55);
  // The paint in the tin and a drip running over the rim.
  EllipsePath(cr, kMiddle, kTop, (kRight - kLeft) / 2, kRimRy);
  FillOutlined(cr, palette::kSilver);
  EllipsePath(cr, kMiddle, kTop + 0.5, (kRight - kLeft) / 2 - 3, kRimRy - 2);
  FillShaded(cr, paint);
  cairo_new_path(cr);
  Gloss(cr, kMiddle - 8, kTop - 1, 9, 2, 0.6);
  // A drip running over the rim and down the tin, with a round drop at its end.
  cairo_new_path(cr);
  cairo_move_to(cr, kMiddle + 3, kTop + 4);
  cairo_curve_to(cr, kMiddle + 7, kTop + 6, kMiddle + 7, kTop + 10, kMiddle + 7, kTop + 17);
  cairo_arc_negative(cr, kMiddle + 10.5, kTop + 17, 3.5, kPi, 0);
  cairo_curve_to(cr, kMiddle + 14, kTop + 10, kMiddle + 15, kTop + 6, kMiddle + 19, kTop + 3);
  cairo_close_path(cr);
  FillOutlined(cr, paint, 2);
  Gloss(cr, kMiddle + 9.5, kTop + 15, 1.2, 2, 0.7);
  if (!lit) return;
  // The splash: a crown of paint and drops flying up.
  cairo_new_path(cr);
  cairo_move_to(cr, kMiddle - 16, kTop);
  for (int i = 0; i < 5; ++i) {
    const double x = kMiddle - 16 + i * 8;
    const double tip = kTop - 11 - (i % 2 == 0 ? 6 : 0);
    cairo_curve_to(cr, x + 1, kTop - 4, x + 2, tip, x + 4, tip);
    cairo_curve_to(cr, x + 6, tip, x + 7, kTop - 4, x + 8, kTop);
  }
  cairo_close_path(cr);
  FillOutlined(cr, paint, 2);
  for (const auto& [x, y, r] : {std::tuple{kMiddle - 20, 6.0, 3.5}, std::tuple{kMiddle + 21, 5.0, 3.0},
                                std::tuple{kMiddle, 3.5, 2.5}}) {
    EllipsePath(cr, x, y, r, r);
    FillOutlined(cr, paint, 1.5);
  }
  Sparkle(cr, 6, 10, 5, palette::kSunflower);
  Sparkle(cr, kPotWidth - 6, 14, 4, palette::kSunflower);
}

// --- the room ---------------------------------------------------------------------------

// Where the things of the room stand: seniors have everything further left
// and no clown.
struct Room {
  double potsX, pictureX;
  bool senior;
};

void Wall(cairo_t* cr, const Room& room) {
  const Colour high = room.senior ? Rgb(0xEFE6D8) : Rgb(0xFDEBD0);
  const Colour low = room.senior ? Rgb(0xE2D5C1) : Rgb(0xF7D6AE);
  cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, 470);
  cairo_pattern_add_color_stop_rgb(wall, 0, high.r, high.g, high.b);
  cairo_pattern_add_color_stop_rgb(wall, 1, low.r, low.g, low.b);
  cairo_set_source(cr, wall);
  cairo_paint(cr);
  cairo_pattern_destroy(wall);
  // Little splashes of paint on the wallpaper, or calm stripes for seniors.
  if (room.senior) {
    for (double x = 0; x < kScreenWidth; x += 48) cairo_rectangle(cr, x, 0, 20, 470);
    SetColour(cr, WithAlpha(palette::kWhite, 0.25));
    cairo_fill(cr);
  } else {
    int n = 0;
    for (double y = 40; y < 460; y += 46) {
      for (double x = 20 + (n % 2) * 24; x < kScreenWidth; x += 48) {
        EllipsePath(cr, x, y, 3, 3);
        SetColour(cr, WithAlpha(kColours[(n++ * 3) % kPots].colour, 0.22));
        cairo_fill(cr);
      }
    }
  }
  // The floor boards.
  cairo_rectangle(cr, -5, 470, kScreenWidth + 10, 140);
  FillOutlined(cr, room.senior ? Rgb(0xB89070) : palette::kWood);
  for (double y = 492; y < kScreenHeight; y += 24) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kScreenWidth, y);
  }
  SetColour(cr, WithAlpha(Darker(palette::kWood, 0.4), 0.45));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, -5, 462, kScreenWidth + 10, 10);
  FillOutlined(cr, palette::kCream, 2);
}

// A window with the garden outside.
void Window(cairo_t* cr, double left, double top, double width, double height, bool senior) {
  RoundedRectPath(cr, left - 8, top - 8, width + 16, height + 16, 8);
  FillOutlined(cr, palette::kCream);
  cairo_save(cr);
  RoundedRectPath(cr, left, top, width, height, 4);
  cairo_clip_preserve(cr);
  Scenery::Sky(cr, kScreenWidth, top + height, Rgb(0x7CC8F2), Rgb(0xE3F5FC));
  if (!senior) Scenery::Sun(cr, left + width * 0.78, top + height * 0.25, 18);
  Scenery::Cloud(cr, left + width * 0.3, top + height * 0.3, 50);
  const Scenery::Point ridge[] = {
      {left - 10, top + height * 0.72}, {left + width * 0.5, top + height * 0.6},
      {left + width + 10, top + height * 0.75}};
  Scenery::Hill(cr, ridge, top + height + 10, Mix(palette::kLeaf, palette::kSky, 0.15));
  Scenery::Tree(cr, left + width * 0.25, top + height * 0.8, 50);
  Scenery::Flower(cr, left + width * 0.6, top + height * 0.92, 10, palette::kPink);
  Scenery::Flower(cr, left + width * 0.72, top + height * 0.95, 9, palette::kSunflower);
  cairo_restore(cr);
  RoundedRectPath(cr, left, top, width, height, 4);
  Outline(cr, 2);
  cairo_move_to(cr, left + width / 2, top);
  cairo_line_to(cr, left + width / 2, top + height);
  cairo_move_to(cr, left, top + height / 2);
  cairo_line_to(cr, left + width, top + height / 2);
  StrokeOutlined(cr, 5, palette::kCream, 2);
  RoundedRectPath(cr, left - 14, top + height + 4, width + 28, 10, 4);
  FillOutlined(cr, palette::kCream);
}

// The easel with an empty canvas where the pictures are drawn.
void Easel(cairo_t* cr, double pictureX, bool senior) {
  const double middle = pictureX + kPictureWidth / 2.0;
  const Colour wood = senior ? Rgb(0xA9825F) : palette::kWood;
  // Legs: two in front, one behind.
  cairo_move_to(cr, middle, kPictureY - 30);
  cairo_line_to(cr, middle, kPictureY + kPictureHeight + 60);
  StrokeOutlined(cr, 10, Darker(wood, 0.15));
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, middle + side * 60, kPictureY - 20);
    cairo_line_to(cr, middle + side * 150, 470);
    StrokeOutlined(cr, 12, wood);
  }
  // The ledge the canvas rests on.
  RoundedRectPath(cr, pictureX - 14, kPictureY + kPictureHeight - 2, kPictureWidth + 28, 12, 4);
  FillOutlined(cr, wood);
  // The canvas, waiting for paint.
  RoundedRectPath(cr, pictureX, kPictureY, kPictureWidth, kPictureHeight, 3);
  FillOutlined(cr, Rgb(0xFFFDF6));
}

// The two-tier stand the pots stand on: a board under each row.
void PotStand(cairo_t* cr, const Room& room) {
  const double left = room.potsX - 22, right = room.potsX + 3 * kPotStep + kPotWidth + 22;
  const Colour wood = room.senior ? Rgb(0xA9825F) : Rgb(0xD08A4E);
  for (int row = 0; row < 2; ++row) {
    // The front of the pots' bases lies on the board's top, from baseY down 20.
    const double baseY = kPotsY + row * kRowGap + kPotHeight - 12;
    for (const double x : {left + 10, right - 22}) {
      cairo_rectangle(cr, x, baseY + 20, 12, row == 0 ? kRowGap : 24);
      FillOutlined(cr, Darker(wood, 0.2), 2);
    }
    Shop::Board(cr, left, right, baseY, 20, 10);
  }
}

// A jar of brushes and a palette on the wall: the painter's things.
void BrushJar(cairo_t* cr, double x, double floorY) {
  const Colour tips[] = {palette::kCoral, palette::kBlue, palette::kSunflower};
  for (int i = 0; i < 3; ++i) {
    const double tilt = (i - 1) * 14;
    cairo_move_to(cr, x + tilt * 0.3, floorY - 30);
    cairo_line_to(cr, x + tilt, floorY - 96);
    StrokeOutlined(cr, 6, palette::kWood, 2);
    EllipsePath(cr, x + tilt * 1.03, floorY - 102, 5, 10);
    FillOutlined(cr, tips[i], 2);
  }
  RoundedRectPath(cr, x - 20, floorY - 52, 40, 52, 8);
  FillOutlined(cr, palette::kTeal);
  Gloss(cr, x - 9, floorY - 38, 4, 10, 0.5);
}

void Palette(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.25);
  cairo_scale(cr, 0.8, 0.8);
  cairo_new_path(cr);
  EllipsePath(cr, 0, 0, 58, 40);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 30, 14, 10, 2 * kPi, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillOutlined(cr, Rgb(0xE8B77E));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = 0; i < 5; ++i) {
    const double angle = kPi * (0.75 + i * 0.3);
    EllipsePath(cr, std::cos(angle) * 34, std::sin(angle) * 22, 8, 6);
    FillOutlined(cr, kColours[i * 2 % kPots].colour, 2);
  }
  cairo_restore(cr);
}

// A string of little flags in the paint colours, sagging across the top of the wall.
void Bunting(cairo_t* cr) {
  constexpr double kLeft = 14, kRight = kScreenWidth - 14, kTop = 22, kSag = 26;
  const auto along = [&](double t) {
    return std::pair{kLeft + (kRight - kLeft) * t, kTop + kSag * 4 * t * (1 - t)};
  };
  constexpr int kFlags = 16;
  for (int i = 0; i < kFlags; ++i) {
    const auto [x0, y0] = along((i + 0.1) / kFlags);
    const auto [x1, y1] = along((i + 0.9) / kFlags);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, (x0 + x1) / 2, (y0 + y1) / 2 + 30);
    cairo_close_path(cr);
    FillOutlined(cr, kColours[i % kPots].colour, 2);
  }
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    const auto [x, y] = along(i / 40.0);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  Outline(cr, 2);
}

// A round rag rug on the floor, and splashes of paint beside it.
void Rug(cairo_t* cr, double cx, double cy) {
  const Colour rings[] = {palette::kTeal, palette::kCream, palette::kCoral, palette::kCream};
  for (int ring = 0; ring < 4; ++ring) {
    EllipsePath(cr, cx, cy, 104 - ring * 22, 30 - ring * 6.5);
    if (ring == 0) {
      FillOutlined(cr, rings[ring]);
    } else {
      FillShaded(cr, rings[ring]);
      cairo_new_path(cr);
    }
  }
  const struct {
    double x, y, r;
    int colour;
  } splashes[] = {{cx + 150, cy + 20, 9, 0}, {cx + 168, cy + 28, 4, 0}, {cx - 126, cy - 22, 7, 2}};
  for (const auto& splash : splashes) {
    EllipsePath(cr, splash.x, splash.y, splash.r * 1.6, splash.r);
    FillOutlined(cr, kColours[splash.colour].colour, 1.5);
  }
}

// A small framed painting for the seniors' wall: hills under an evening sky.
void FramedLandscape(cairo_t* cr, double x, double y, double width, double height) {
  RoundedRectPath(cr, x - 10, y - 10, width + 20, height + 20, 4);
  FillOutlined(cr, Rgb(0xB88A4E));
  cairo_save(cr);
  cairo_rectangle(cr, x, y, width, height);
  cairo_clip_preserve(cr);
  Scenery::Sky(cr, kScreenWidth, y + height, Rgb(0xF6C98E), Rgb(0xFBE8C8));
  const Scenery::Point ridge[] = {
      {x - 10, y + height * 0.65}, {x + width * 0.4, y + height * 0.5}, {x + width + 10, y + height * 0.7}};
  Scenery::Hill(cr, ridge, y + height + 10, Rgb(0x8DB07A));
  cairo_restore(cr);
  cairo_rectangle(cr, x, y, width, height);
  Outline(cr, 2);
}

void RoomBackground(cairo_t* cr, const Room& room) {
  Wall(cr, room);
  if (room.senior) {
    FramedLandscape(cr, 90, 90, 110, 80);
    Window(cr, 610, 70, 140, 150, true);
    Easel(cr, room.pictureX, true);
    PotStand(cr, room);
    BrushJar(cr, 690, 470);
    return;
  }
  Window(cr, 95, 80, 150, 150, false);
  Bunting(cr);
  Palette(cr, 728, 140);
  Rug(cr, 226, 532);
  Easel(cr, room.pictureX, false);
  PotStand(cr, room);
  BrushJar(cr, 730, 470);
  // A stool by the window, where the painter sits.
  RoundedRectPath(cr, 120, 380, 100, 16, 6);
  FillOutlined(cr, palette::kCoral);
  for (const double x : {132.0, 198.0}) {
    cairo_move_to(cr, x, 396);
    cairo_line_to(cr, x + (x < 160 ? -6 : 6), 478);
    StrokeOutlined(cr, 9, palette::kWood, 2);
  }
}

// --- the pictures on the easel ------------------------------------------------------------

constexpr Colour kPaper = Rgb(0xFFFDF6);
constexpr Colour kPencil = Rgb(0x9A8F86);

// Paints one shape of a picture: in its colour once its stroke has come,
// else as the pencil sketch over blank paper. The shape is the current path.
struct Brush {
  cairo_t* cr;
  bool coloured;
  void Fill(Colour colour) const {
    if (coloured) {
      FillOutlined(cr, colour, 2);
      return;
    }
    SetColour(cr, kPaper);
    cairo_fill_preserve(cr);
    SetColour(cr, kPencil);
    SetLineWidthPixels(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // A line or band: stroked in colour, or as a pencil line.
  void Line(double width, Colour colour) const {
    if (coloured && width <= 3) {
      // Too thin for an outline of its own: a plain line.
      SetColour(cr, colour);
      SetLineWidthPixels(cr, width);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      return;
    }
    if (coloured) {
      StrokeOutlined(cr, width, colour, 2);
      return;
    }
    SetColour(cr, kPencil);
    SetLineWidthPixels(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  void Eye(double x, double y, double r) const {
    if (coloured) {
      style::Eye(cr, x, y, r, r * 1.15, 0.2, 0);
      return;
    }
    EllipsePath(cr, x, y, r, r * 1.15);
    Fill(kPaper);
  }
};

// A picture is nine strokes in the order they are coloured; each paints its
// part of the scene, which the earlier sketches lie under.
using Stroke = std::function<void(const Brush&)>;
constexpr double W = kPictureWidth, H = kPictureHeight;

void WholeCanvas(const Brush& b, Colour colour) {
  cairo_rectangle(b.cr, 0, 0, W, H);
  if (b.coloured) {
    FillShaded(b.cr, colour);
    cairo_new_path(b.cr);
  } else {
    cairo_new_path(b.cr);
  }
}

void SunAt(const Brush& b, double x, double y, double r) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_move_to(b.cr, x + std::cos(a) * (r + 5), y + std::sin(a) * (r + 5));
    cairo_line_to(b.cr, x + std::cos(a) * (r + 13), y + std::sin(a) * (r + 13));
  }
  b.Line(4, palette::kOrange);
  EllipsePath(b.cr, x, y, r, r);
  b.Fill(palette::kSunflower);
}

void CloudAt(const Brush& b, double x, double y, double width) {
  const double r = width / 4;
  cairo_new_path(b.cr);
  EllipsePath(b.cr, x - r, y + r * 0.2, r, r * 0.8);
  EllipsePath(b.cr, x, y - r * 0.3, r * 1.2, r);
  EllipsePath(b.cr, x + r * 1.1, y + r * 0.2, r, r * 0.8);
  if (b.coloured) {
    FillMergedOutlined(b.cr, palette::kWhite, 2);
  } else {
    b.Fill(kPaper);
  }
}

std::vector<Stroke> House() {
  return {
      [](const Brush& b) { WholeCanvas(b, Rgb(0x9ED8F5)); },
      [](const Brush& b) {
        SunAt(b, 270, 46, 20);
        CloudAt(b, 70, 40, 60);
      },
      [](const Brush& b) {
        cairo_move_to(b.cr, 0, 160);
        cairo_curve_to(b.cr, 80, 140, 220, 150, W, 158);
        cairo_line_to(b.cr, W, H);
        cairo_line_to(b.cr, 0, H);
        cairo_close_path(b.cr);
        b.Fill(palette::kGrass);
      },
      [](const Brush& b) {
        cairo_rectangle(b.cr, 90, 100, 120, 80);
        b.Fill(palette::kCream);
      },
      [](const Brush& b) {
        cairo_move_to(b.cr, 78, 102);
        cairo_line_to(b.cr, 150, 48);
        cairo_line_to(b.cr, 222, 102);
        cairo_close_path(b.cr);
        b.Fill(palette::kCoral);
        cairo_rectangle(b.cr, 180, 52, 16, 30);
        b.Fill(Darker(palette::kCoral, 0.2));
      },
      [](const Brush& b) {
        RoundedRectPath(b.cr, 138, 130, 26, 50, 10);
        b.Fill(palette::kBlue);
        for (const double x : {104.0, 176.0}) {
          cairo_rectangle(b.cr, x, 118, 22, 22);
          b.Fill(Rgb(0xBFE6FA));
        }
      },
      [](const Brush& b) {
        // The tree by the house.
        cairo_move_to(b.cr, 40, 176);
        cairo_line_to(b.cr, 40, 120);
        b.Line(12, palette::kWood);
        EllipsePath(b.cr, 40, 108, 30, 32);
        b.Fill(palette::kLeaf);
        EllipsePath(b.cr, 30, 104, 5, 5);
        b.Fill(palette::kCoral);
        EllipsePath(b.cr, 52, 116, 5, 5);
        b.Fill(palette::kCoral);
      },
      [](const Brush& b) {
        // The path to the door and the fence.
        cairo_move_to(b.cr, 138, 180);
        cairo_curve_to(b.cr, 130, 200, 120, 210, 110, H);
        cairo_line_to(b.cr, 170, H);
        cairo_curve_to(b.cr, 166, 210, 164, 200, 164, 180);
        cairo_close_path(b.cr);
        b.Fill(Rgb(0xE9C48F));
        for (double x = 228; x < W; x += 18) {
          cairo_rectangle(b.cr, x, 160, 10, 34);
          b.Fill(palette::kWhite);
        }
      },
      [](const Brush& b) {
        const Colour petals[] = {palette::kPink, palette::kSunflower, palette::kViolet,
                                 palette::kCoral};
        for (int i = 0; i < 6; ++i) {
          const double x = 30 + i * 48 + (i > 2 ? 40 : 0), y = 200 + (i % 2) * 10;
          for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * kPi / 5;
            EllipsePath(b.cr, x + std::cos(a) * 5, y + std::sin(a) * 5, 4, 4);
          }
          b.Fill(petals[i % 4]);
          EllipsePath(b.cr, x, y, 3, 3);
          b.Fill(palette::kSunflower);
        }
      },
  };
}

std::vector<Stroke> Boat() {
  return {
      [](const Brush& b) { WholeCanvas(b, Rgb(0xBDE5F7)); },
      [](const Brush& b) {
        SunAt(b, 60, 48, 22);
        CloudAt(b, 250, 40, 70);
      },
      [](const Brush& b) {
        cairo_move_to(b.cr, 0, 150);
        for (double x = 0; x < W; x += 40) {
          cairo_curve_to(b.cr, x + 10, 140, x + 30, 140, x + 40, 150);
        }
        cairo_line_to(b.cr, W, H);
        cairo_line_to(b.cr, 0, H);
        cairo_close_path(b.cr);
        b.Fill(palette::kBlue);
      },
      [](const Brush& b) {
        // The hull.
        cairo_move_to(b.cr, 90, 140);
        cairo_line_to(b.cr, 240, 140);
        cairo_curve_to(b.cr, 228, 170, 210, 176, 190, 176);
        cairo_line_to(b.cr, 130, 176);
        cairo_curve_to(b.cr, 110, 176, 98, 166, 90, 140);
        cairo_close_path(b.cr);
        b.Fill(palette::kCoral);
      },
      [](const Brush& b) {
        cairo_move_to(b.cr, 165, 140);
        cairo_line_to(b.cr, 165, 30);
        b.Line(6, palette::kWood);
        cairo_move_to(b.cr, 170, 36);
        cairo_line_to(b.cr, 228, 128);
        cairo_line_to(b.cr, 170, 128);
        cairo_close_path(b.cr);
        b.Fill(palette::kWhite);
      },
      [](const Brush& b) {
        cairo_move_to(b.cr, 160, 44);
        cairo_line_to(b.cr, 160, 128);
        cairo_line_to(b.cr, 112, 128);
        cairo_close_path(b.cr);
        b.Fill(palette::kSunflower);
        cairo_move_to(b.cr, 165, 30);
        cairo_line_to(b.cr, 190, 20);
        cairo_line_to(b.cr, 165, 12);
        cairo_close_path(b.cr);
        b.Fill(palette::kLeaf);
      },
      [](const Brush& b) {
        for (const double x : {130.0, 165.0, 200.0}) {
          EllipsePath(b.cr, x, 156, 7, 7);
          b.Fill(palette::kCream);
        }
      },
      [](const Brush& b) {
        // A fish jumping beside the boat.
        cairo_save(b.cr);
        cairo_translate(b.cr, 275, 150);
        cairo_rotate(b.cr, -0.5);
        EllipsePath(b.cr, 0, 0, 18, 10);
        b.Fill(palette::kOrange);
        cairo_move_to(b.cr, 16, 0);
        cairo_line_to(b.cr, 28, -8);
        cairo_line_to(b.cr, 28, 8);
        cairo_close_path(b.cr);
        b.Fill(palette::kOrange);
        cairo_restore(b.cr);
        b.Eye(263, 147, 3);
      },
      [](const Brush& b) {
        // Waves and a gull.
        for (const double x : {30.0, 70.0, 250.0, 290.0}) {
          cairo_move_to(b.cr, x, 195);
          cairo_curve_to(b.cr, x + 6, 188, x + 14, 188, x + 20, 195);
        }
        b.Line(3, palette::kWhite);
        cairo_move_to(b.cr, 90, 70);
        cairo_curve_to(b.cr, 96, 62, 102, 62, 106, 70);
        cairo_curve_to(b.cr, 110, 62, 116, 62, 122, 70);
        b.Line(3, palette::kInk);
      },
  };
}

std::vector<Stroke> Rocket() {
  return {
      [](const Brush& b) { WholeCanvas(b, Rgb(0x2B3A78)); },
      [](const Brush& b) {
        for (const auto& [x, y] : {std::pair{30.0, 30.0}, std::pair{90.0, 70.0}, std::pair{280.0, 40.0},
                                   std::pair{250.0, 120.0}, std::pair{40.0, 160.0}, std::pair{300.0, 190.0}}) {
          if (b.coloured) {
            Sparkle(b.cr, x, y, 7, palette::kSunflower);
          } else {
            EllipsePath(b.cr, x, y, 3, 3);
            b.Fill(kPaper);
          }
        }
      },
      [](const Brush& b) {
        EllipsePath(b.cr, 260, 180, 44, 44);
        b.Fill(palette::kViolet);
        EllipsePath(b.cr, 250, 170, 8, 8);
        b.Fill(Darker(palette::kViolet, 0.15));
        EllipsePath(b.cr, 274, 192, 6, 6);
        b.Fill(Darker(palette::kViolet, 0.15));
      },
      [](const Brush& b) {
        // The body of the rocket.
        cairo_move_to(b.cr, 140, 40);
        cairo_curve_to(b.cr, 176, 70, 182, 120, 176, 170);
        cairo_line_to(b.cr, 104, 170);
        cairo_curve_to(b.cr, 98, 120, 104, 70, 140, 40);
        cairo_close_path(b.cr);
        b.Fill(palette::kWhite);
      },
      [](const Brush& b) {
        cairo_move_to(b.cr, 140, 40);
        cairo_curve_to(b.cr, 156, 52, 164, 62, 168, 76);
        cairo_line_to(b.cr, 112, 76);
        cairo_curve_to(b.cr, 116, 62, 124, 52, 140, 40);
        cairo_close_path(b.cr);
        b.Fill(palette::kCoral);
      },
      [](const Brush& b) {
        for (const double side : {-1.0, 1.0}) {
          cairo_move_to(b.cr, 140 + side * 36, 130);
          cairo_line_to(b.cr, 140 + side * 58, 176);
          cairo_line_to(b.cr, 140 + side * 36, 170);
          cairo_close_path(b.cr);
          b.Fill(palette::kCoral);
        }
      },
      [](const Brush& b) {
        EllipsePath(b.cr, 140, 110, 17, 17);
        b.Fill(palette::kSilver);
        EllipsePath(b.cr, 140, 110, 11, 11);
        b.Fill(palette::kSky);
      },
      [](const Brush& b) {
        // The flame.
        cairo_move_to(b.cr, 116, 172);
        cairo_curve_to(b.cr, 118, 196, 130, 206, 140, 220);
        cairo_curve_to(b.cr, 150, 206, 162, 196, 164, 172);
        cairo_close_path(b.cr);
        b.Fill(palette::kOrange);
        cairo_move_to(b.cr, 128, 172);
        cairo_curve_to(b.cr, 130, 186, 136, 194, 140, 202);
        cairo_curve_to(b.cr, 144, 194, 150, 186, 152, 172);
        cairo_close_path(b.cr);
        b.Fill(palette::kSunflower);
      },
      [](const Brush& b) {
        // A small moon with a friendly face.
        EllipsePath(b.cr, 50, 60, 22, 22);
        b.Fill(palette::kCream);
        b.Eye(43, 57, 3.5);
        b.Eye(57, 57, 3.5);
        cairo_new_path(b.cr);
        cairo_arc(b.cr, 50, 64, 7, 0.2, kPi - 0.2);
        b.Line(2, palette::kInk);
      },
  };
}

std::vector<Stroke> Flower() {
  return {
      [](const Brush& b) { WholeCanvas(b, Rgb(0xFFF0C2)); },
      [](const Brush& b) {
        cairo_rectangle(b.cr, 0, 176, W, H - 176);
        b.Fill(Rgb(0xE9C48F));
      },
      [](const Brush& b) {
        // The flower pot.
        cairo_move_to(b.cr, 122, 150);
        cairo_line_to(b.cr, 198, 150);
        cairo_line_to(b.cr, 188, 206);
        cairo_line_to(b.cr, 132, 206);
        cairo_close_path(b.cr);
        b.Fill(Rgb(0xD9733E));
        RoundedRectPath(b.cr, 116, 142, 88, 16, 4);
        b.Fill(Rgb(0xE8844C));
      },
      [](const Brush& b) {
        cairo_move_to(b.cr, 160, 142);
        cairo_curve_to(b.cr, 158, 110, 164, 90, 160, 70);
        b.Line(7, palette::kGrass);
      },
      [](const Brush& b) {
        for (const double side : {-1.0, 1.0}) {
          cairo_move_to(b.cr, 160, 120);
          cairo_curve_to(b.cr, 160 + side * 20, 100, 160 + side * 40, 106, 160 + side * 46, 116);
          cairo_curve_to(b.cr, 160 + side * 36, 126, 160 + side * 16, 128, 160, 120);
          cairo_close_path(b.cr);
          b.Fill(palette::kLeaf);
        }
      },
      [](const Brush& b) {
        for (int p = 0; p < 8; ++p) {
          const double a = p * kPi / 4;
          EllipsePath(b.cr, 160 + std::cos(a) * 26, 62 + std::sin(a) * 26, 14, 14);
        }
        b.Fill(palette::kPink);
      },
      [](const Brush& b) {
        EllipsePath(b.cr, 160, 62, 18, 18);
        b.Fill(palette::kSunflower);
        b.Eye(153, 58, 4);
        b.Eye(167, 58, 4);
        cairo_new_path(b.cr);
        cairo_arc(b.cr, 160, 64, 7, 0.3, kPi - 0.3);
        b.Line(2, palette::kInk);
      },
      [](const Brush& b) {
        // A butterfly.
        for (const double side : {-1.0, 1.0}) {
          EllipsePath(b.cr, 260 + side * 11, 70, 11, 14);
          b.Fill(palette::kSky);
        }
        EllipsePath(b.cr, 260, 72, 3, 10);
        b.Fill(palette::kInk);
      },
      [](const Brush& b) {
        // A ladybird on the pot's rim, and a sun in the corner.
        EllipsePath(b.cr, 196, 142, 8, 7);
        b.Fill(palette::kCoral);
        SunAt(b, 36, 36, 16);
      },
  };
}

std::vector<Stroke> Cat() {
  return {
      [](const Brush& b) { WholeCanvas(b, Rgb(0xD8F0C8)); },
      [](const Brush& b) {
        // The rug it sits on.
        EllipsePath(b.cr, 160, 196, 120, 24);
        b.Fill(palette::kViolet);
      },
      [](const Brush& b) {
        // The tail.
        cairo_move_to(b.cr, 200, 190);
        cairo_curve_to(b.cr, 250, 190, 262, 150, 240, 120);
        b.Line(14, palette::kOrange);
      },
      [](const Brush& b) {
        EllipsePath(b.cr, 160, 150, 52, 46);
        b.Fill(palette::kOrange);
      },
      [](const Brush& b) {
        for (const double side : {-1.0, 1.0}) {
          cairo_move_to(b.cr, 160 + side * 16, 66);
          cairo_line_to(b.cr, 160 + side * 40, 30);
          cairo_line_to(b.cr, 160 + side * 44, 76);
          cairo_close_path(b.cr);
          b.Fill(palette::kOrange);
        }
        EllipsePath(b.cr, 160, 84, 46, 38);
        b.Fill(palette::kOrange);
      },
      [](const Brush& b) {
        // The white muzzle and belly.
        EllipsePath(b.cr, 160, 100, 20, 14);
        b.Fill(palette::kCream);
        EllipsePath(b.cr, 160, 160, 26, 28);
        b.Fill(palette::kCream);
      },
      [](const Brush& b) {
        b.Eye(144, 80, 8);
        b.Eye(176, 80, 8);
        EllipsePath(b.cr, 160, 96, 5, 3.5);
        b.Fill(palette::kPink);
      },
      [](const Brush& b) {
        for (const double side : {-1.0, 1.0}) {
          for (const double dy : {-3.0, 4.0}) {
            cairo_move_to(b.cr, 160 + side * 18, 100 + dy);
            cairo_line_to(b.cr, 160 + side * 44, 96 + dy * 2);
          }
        }
        b.Line(1.5, palette::kInk);
        // A ball of wool.
        EllipsePath(b.cr, 62, 186, 20, 20);
        b.Fill(palette::kBlue);
      },
      [](const Brush& b) {
        // Stripes on the head and a bow.
        for (const double x : {150.0, 160.0, 170.0}) {
          cairo_move_to(b.cr, x, 48);
          cairo_line_to(b.cr, x, 60);
        }
        b.Line(3, Darker(palette::kOrange, 0.3));
        for (const double side : {-1.0, 1.0}) {
          cairo_move_to(b.cr, 160, 124);
          cairo_line_to(b.cr, 160 + side * 16, 116);
          cairo_line_to(b.cr, 160 + side * 16, 132);
          cairo_close_path(b.cr);
          b.Fill(palette::kCoral);
        }
      },
  };
}

// Frame `frame` of a picture: its first `frame` strokes coloured, the rest sketched.
void PictureFrame(cairo_t* cr, const std::vector<Stroke>& strokes, int frame) {
  RoundedRectPath(cr, 0, 0, W, H, 3);
  SetColour(cr, kPaper);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (size_t i = 0; i < strokes.size(); ++i) {
    strokes[i](Brush{cr, static_cast<int>(i) < frame});
  }
  cairo_restore(cr);
  if (frame == kPictureFrames - 1) {
    Sparkle(cr, W - 14, 14, 8, palette::kSunflower);
    Sparkle(cr, 14, H - 14, 6, palette::kSunflower);
  }
  RoundedRectPath(cr, 0.5, 0.5, W - 1, H - 1, 3);
  Outline(cr, 2.5);
}

// --- the clowns ---------------------------------------------------------------------------

// The pose of one frame of a clown: what each of the four clowns moves.
struct Pose {
  double arm = 0;    // the right arm's wave, radians up from hanging
  double hat = 0;    // how far the hat lifts off the head
  bool wink = false;
  double tongue = 0;  // a grin that opens
  double shoe = 0;    // the right shoe's tap, radians up
  double bob = 0;     // every clown bobs a little to its tune
};

void Clown(cairo_t* cr, const Pose& pose) {
  constexpr double cx = 72;  // left of the middle, so the waving hand stays in the picture
  constexpr double feet = kClownHeight - 10;
  GroundShadow(cr, cx, feet + 2, 64, 8);
  cairo_save(cr);
  cairo_translate(cr, 0, -pose.bob);
  // Legs in baggy striped trousers, shoes; the right one lifts to tap.
  for (const double side : {-1.0, 1.0}) {
    const double lift = side > 0 ? pose.shoe * 50 : 0;
    cairo_save(cr);
    cairo_translate(cr, 0, -lift);
    if (side > 0) {
      cairo_translate(cr, cx + 22, feet - 6);
      cairo_rotate(cr, -pose.shoe);
      cairo_translate(cr, -(cx + 22), -(feet - 6));
    }
    EllipsePath(cr, cx + side * 34, feet - 8, 30, 13);
    FillOutlined(cr, palette::kCoral);
    Gloss(cr, cx + side * 34 - 8, feet - 14, 10, 3, 0.6);
    cairo_restore(cr);
    // A baggy trouser leg, striped.
    const Colour cloth = side < 0 ? palette::kBlue : palette::kSunflower;
    cairo_save(cr);
    cairo_translate(cr, 0, -lift);
    RoundedRectPath(cr, cx + side * 22 - 17, feet - 112, 34, 100, 12);
    FillShaded(cr, cloth);
    cairo_save(cr);
    cairo_clip(cr);
    for (double y = feet - 100; y < feet - 12; y += 18) {
      cairo_rectangle(cr, cx + side * 22 - 20, y, 40, 7);
    }
    SetColour(cr, WithAlpha(palette::kWhite, 0.45));
    cairo_fill(cr);
    cairo_restore(cr);
    RoundedRectPath(cr, cx + side * 22 - 17, feet - 112, 34, 100, 12);
    Outline(cr);
    cairo_restore(cr);
  }
  // The body: a round suit with big buttons.
  EllipsePath(cr, cx, feet - 160, 52, 68);
  FillShaded(cr, palette::kLeaf);
  // White polka dots on the suit.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 5; ++col) {
      EllipsePath(cr, cx - 44 + col * 22 + (row % 2) * 11, feet - 216 + row * 22, 4, 4);
    }
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.7));
  cairo_fill(cr);
  cairo_restore(cr);
  EllipsePath(cr, cx, feet - 160, 52, 68);
  Outline(cr);
  for (int i = 0; i < 3; ++i) {
    EllipsePath(cr, cx, feet - 200 + i * 34, 8, 8);
    FillOutlined(cr, kColours[i * 2].colour, 2);
  }
  // Arms: the left on the hip, the right waving by the pose.
  cairo_move_to(cr, cx - 44, feet - 190);
  cairo_curve_to(cr, cx - 62, feet - 170, cx - 60, feet - 140, cx - 46, feet - 130);
  StrokeOutlined(cr, 18, palette::kLeaf);
  EllipsePath(cr, cx - 46, feet - 128, 11, 11);
  FillOutlined(cr, palette::kWhite);
  const double shoulderX = cx + 44, shoulderY = feet - 195;
  const double angle = kPi / 2 - 0.3 - pose.arm;  // 0 points right; down is pi/2
  const double handX = shoulderX + std::cos(angle) * 48, handY = shoulderY + std::sin(angle) * 48;
  cairo_move_to(cr, shoulderX, shoulderY);
  cairo_line_to(cr, handX, handY);
  StrokeOutlined(cr, 18, palette::kLeaf);
  EllipsePath(cr, handX, handY, 12, 12);
  FillOutlined(cr, palette::kWhite);
  // A ruff round the neck.
  for (int i = 0; i < 7; ++i) {
    EllipsePath(cr, cx - 42 + i * 14, feet - 232, 11, 9);
  }
  FillMergedOutlined(cr, palette::kWhite);
  // The head.
  const double headY = feet - 276;
  for (const double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i) EllipsePath(cr, cx + side * (40 + i * 4), headY - 10 + i * 14, 14, 12);
  }
  FillMergedOutlined(cr, palette::kOrange);
  EllipsePath(cr, cx, headY, 42, 46);
  FillOutlined(cr, palette::kFur);
  Blush(cr, cx - 26, headY + 14, 9, 6);
  Blush(cr, cx + 26, headY + 14, 9, 6);
  if (pose.wink) {
    cairo_move_to(cr, cx - 24, headY - 8);
    cairo_curve_to(cr, cx - 20, headY - 14, cx - 10, headY - 14, cx - 6, headY - 8);
    Outline(cr, 3);
  } else {
    Eye(cr, cx - 15, headY - 8, 9, 11, 0.2, -0.1);
  }
  Eye(cr, cx + 15, headY - 8, 9, 11, 0.2, -0.1);
  // High arched clown eyebrows.
  for (const double side : {-1.0, 1.0}) {
    if (side < 0 && pose.wink) continue;
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * 15, headY - 14, 10, kPi * 1.2, kPi * 1.8);
    Outline(cr, 2.5);
  }
  // The smile, wider when it opens.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 22, headY + 16);
  cairo_curve_to(cr, cx - 12, headY + 30 + pose.tongue, cx + 12, headY + 30 + pose.tongue,
                 cx + 22, headY + 16);
  cairo_curve_to(cr, cx + 10, headY + 22, cx - 10, headY + 22, cx - 22, headY + 16);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0xC8324A), 2);
  EllipsePath(cr, cx, headY + 6, 11, 11);
  FillOutlined(cr, palette::kCoral);
  Gloss(cr, cx - 4, headY + 2, 4, 3, 0.8);
  // The little hat.
  const double hatY = headY - 40 - pose.hat;
  cairo_move_to(cr, cx - 24, hatY);
  cairo_line_to(cr, cx + 4, hatY - 46);
  cairo_line_to(cr, cx + 26, hatY);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kViolet);
  EllipsePath(cr, cx + 4, hatY - 48, 8, 8);
  FillOutlined(cr, palette::kSunflower, 2);
  if (pose.hat > 6) Sparkle(cr, cx + 34, hatY - 20, 8, palette::kSunflower);
  cairo_restore(cr);
}

// The frames of each clown, by the part it moves.
std::vector<Pose> ClownFrames(const std::string& kind) {
  std::vector<Pose> frames;
  for (int f = 0; f < 6; ++f) {
    const double swing = std::sin(f * kPi / 3);
    Pose pose;
    if (kind == "arm") pose.arm = 2.5 + 0.5 * swing;
    if (kind == "face") {
      pose.wink = f == 2 || f == 3;
      pose.tongue = 6 + 6 * swing;
    }
    if (kind == "hat") pose.hat = std::max(0.0, 12 * swing);
    if (kind == "shoe") pose.shoe = std::max(0.0, 0.35 * swing);
    pose.bob = 4 * std::abs(std::sin(f * kPi / 3));
    frames.push_back(pose);
  }
  return frames;
}

// --- the colour cue ---------------------------------------------------------------------

// A blob of paint in the colour, with its name.
void ColourCue(cairo_t* cr, const PaintColour& colour, bool swedish) {
  cairo_new_path(cr);
  EllipsePath(cr, 22, 30, 13, 13);
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5;
    const double r = 15 + (i % 2 ? 3 : -1);
    EllipsePath(cr, 22 + std::cos(a) * r * 0.6, 30 + std::sin(a) * r * 0.6, r * 0.5, r * 0.5);
  }
  FillMergedOutlined(cr, colour.colour, 2);
  Gloss(cr, 17, 23, 5, 2.5, 0.6);
  // The name beside it, as large as fits.
  const std::string name = swedish ? colour.swedish : colour.english;
  constexpr double kSpace = kCueWidth - 44;
  double size = 24;
  while (size > 12 && TextWidth(cr, name, size) > kSpace) size -= 1;
  OutlinedText(cr, name, 42 + kSpace / 2, 30 + size * 0.36, size, colour.colour, 2);
}

}  // namespace

void AddPaintPictures(PictureList& pictures) {
  pictures.Add("gfx/paint/background.png", kScreenWidth, kScreenHeight,
               [](cairo_t* cr) { RoomBackground(cr, {kPotsX, kPictureX, false}); });
  pictures.Add("gfx/senior/paint/background.png", kScreenWidth, kScreenHeight,
               [](cairo_t* cr) { RoomBackground(cr, {kSeniorPotsX, kSeniorPictureX, true}); });
  for (int k = 0; k < kPots; ++k) {
    for (const bool lit : {false, true}) {
      pictures.Add("gfx/paint/colors/color" + std::to_string(k) + (lit ? "b" : "a") + ".png",
                   kPotWidth, kPotHeight,
                   [k, lit](cairo_t* cr) { Pot(cr, kColours[k].colour, lit); });
    }
  }
  const std::pair<const char*, std::vector<Stroke> (*)()> scenes[] = {
      {"boat", Boat}, {"cat", Cat}, {"flower", Flower}, {"house", House}, {"rocket", Rocket}};
  for (const auto& [name, strokes] : scenes) {
    for (int frame = 0; frame < kPictureFrames; ++frame) {
      pictures.Add(NumberedPicture(std::string("gfx/paint/images/") + name, frame), kPictureWidth,
                   kPictureHeight,
                   [strokes, frame](cairo_t* cr) { PictureFrame(cr, strokes(), frame); });
    }
  }
  for (const char* kind : {"arm", "face", "hat", "shoe"}) {
    const std::vector<Pose> frames = ClownFrames(kind);
    for (size_t f = 0; f < frames.size(); ++f) {
      pictures.Add(NumberedPicture(std::string("gfx/paint/clowns/clown") + kind,
                                   static_cast<int>(f)),
                   kClownWidth, kClownHeight, [pose = frames[f]](cairo_t* cr) { Clown(cr, pose); });
    }
  }
  for (const bool swedish : {false, true}) {
    const std::string folder = swedish ? "gfx/visual/swedish/colors/" : "gfx/visual/english/colors/";
    for (int k = 0; k < kPots; ++k) {
      pictures.Add(folder + "c" + std::to_string(k) + ".png", kCueWidth, kCueHeight,
                   [k, swedish](cairo_t* cr) { ColourCue(cr, kColours[k], swedish); });
    }
  }
}
